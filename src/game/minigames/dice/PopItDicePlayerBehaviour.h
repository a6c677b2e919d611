#pragma once

#include "engine/core/Math.h"
#include "game/minigames/dice/DuelSide.h"

/// The player's side of the dice duel. A gesture chooses up to three lit neighbours in a row, and on its release the
/// hand presses them; one that chose none gets the lit pop nearest to it.
class PopItDicePlayerBehaviour : public DuelSide {
public:
    void Init() override;
    /// Counts one pressed pop. The last that was lit ends the turn, or the duel.
    void CheckRound();

private:
    struct Gesture {
        PopList chosen;  ///< In the order they were touched.
        bool dragged = false;
    };

    void OnDisable() override { _gesture = {}; }
    void OnPointerDown(Vec2 position);
    void OnDragging(Vec2 position, Vec2 delta);
    void OnPointerUp();

    void SendRay(Vec2 screenPosition);
    bool CanChoose(const Ref<PopBehaviour>& pop) const;
    /// Empty when none is lit. After a drag, those that follow it in its row come along.
    PopList NearestPops() const;

    Gesture _gesture;
    Vec3 _lastHitPoint{0};
    PopList _handedPops;  ///< All that the hand was ever given to press.
};
