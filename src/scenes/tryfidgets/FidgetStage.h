#pragma once

class GameObject;

/// The sandbox's world: a podium under a rainbow, on which the toys are shown. It is built hidden.
struct FidgetStage {
    /// The stage is tipped back by this many degrees. A pop-it or spinner that lies level in the world, as their rules
    /// have it, then seems to stand up before the player.
    static constexpr float kTilt = 58;
    /// How far the podium is below the point where toys appear, on the stage.
    static constexpr float kSpawnHeight = 1.75f;

    static void Build(GameObject& root);
};
