#pragma once

#include "game/minigames/popit/PopBubble.h"

class BoardBehaviour;

/// One pop of a board. It can be pressed once it has been highlighted.
class PopBehaviour : public PopBubble {
public:
    explicit PopBehaviour(Setup setup) : PopBubble(std::move(setup)) {}

    void Highlight();
    /// Presses it, whether or not it is pressable, and punches its board.
    void ClickButton();
    /// Lets it spring back. The caller clears IsClicked and sets CanClick.
    void FillPop() { Fill(); }

    bool CanHighligth = true;  ///< Whether Highlight shows anything.
    bool IsPlayer = false;     ///< It lies on the player's board.
    int ButtonNo = 0;          ///< From 1, row by row.

private:
    void Awake() override;

    Ref<BoardBehaviour> _board;
};
