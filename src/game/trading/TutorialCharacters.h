#pragma once

#include "game/trading/OpponentBehaviour.h"
#include "game/trading/PlayerBehaviour.h"

/// The player in the tutorial, who from the second turn on is shown which button to press.
class TutorialPlayerBehaviour : public PlayerBehaviour {
public:
    using PlayerBehaviour::PlayerBehaviour;

    /// The player has approved as asked.
    static Event<>& TutorialCompleted();

private:
    void OnMyTurn() override;

    bool _guided = true;
    int _counter = 0;  ///< The player's turns so far.
};

/// The opponent in the tutorial, who finds every deal a good one.
class TutorialOpponentBehaviour : public OpponentBehaviour {
public:
    using OpponentBehaviour::OpponentBehaviour;

private:
    float CalculateDeal() const override { return 2; }
};
