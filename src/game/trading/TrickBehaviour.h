#pragma once

#include "engine/scene/Scene.h"

class PropBehaviour;

/// The reward for a video: the player's props turn gold, and the dazzled opponent piles on props until its side is
/// worth a multiple of theirs. Then both approve.
class TrickBehaviour : public Component {
public:
    struct Setup {
        float placeDuration = 0.2f;  ///< Seconds for the hand, each way.
        float poofDelay = 0.15f;     ///< Seconds from one prop turning gold to the next.
        Template puffEffect;
        Template trailEffect;
    };

    explicit TrickBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// True as a trick starts, false as it hands over to the exchange.
    static Event<bool>& TrickStateChanged();

    void StartTrick();
    /// Lets both sides act again, or stops them.
    void ToggleCanPlay(bool active);
    /// Breaks a trick off.
    void Dispose();

private:
    void TurnGold(PropBehaviour& prop);
    Routine PlaceProps();
    void Exchange();

    Setup _setup;
};
