#pragma once

#include <vector>

#include "engine/visuals/AnimationClip.h"

/// The transforms that an animator's clips move, and their rest poses. It writes only what some clip has a curve for,
/// so a tween may move an object whose rotation is animated.
class AnimationRig {
public:
    /// Takes the present poses of the clip's transforms as their rest.
    void Include(const AnimationClip& clip);
    /// Keeps the pose now shown, to fade from.
    void HoldPose();
    /// Shows the clip at `time`: at `weight` 0 still the held pose, at 1 the clip alone.
    void Show(const AnimationClip& clip, float time, float weight);

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    struct Joint {
        Ref<Transform> transform;
        Pose rest;
        Pose held;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    static Pose PoseOf(const Transform& transform);

    std::vector<Joint> _joints;
};
