#pragma once

/// How the mini-games' tools follow the finger.
struct SharedToolSettings {
    float MovementRadius = 0.5f;
    float SwipeThreshold = 0.5f;
    float YMovementSpeedModifier = 0.09f;
    float XMovementSpeedModifier = 50;
};
