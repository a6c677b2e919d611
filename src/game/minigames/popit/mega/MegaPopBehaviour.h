#pragma once

#include "game/minigames/popit/PopBubble.h"

class MegaBoardBehaviour;

/// A pop of the mega board: each press sends a coin flying, and after a moment it can be pressed again.
class MegaPopBehaviour : public PopBubble {
public:
    /// The refresh time is how long it stays pressed, in seconds of real time.
    MegaPopBehaviour(Setup setup, float refreshTime) : PopBubble(std::move(setup)), _refreshTime(refreshTime) {}

    void ClickButton();

private:
    void Awake() override;
    Routine Refresh();

    float _refreshTime;
    Ref<MegaBoardBehaviour> _board;
};
