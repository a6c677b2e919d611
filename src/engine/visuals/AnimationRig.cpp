/*
 * Blends keyed motion onto transforms. Each transform that a clip drives becomes a joint, which
 * stores the pose that curves are added to and the pose that a fade starts from. Clips must be
 * included before they are shown, as only included joints are written; the held pose matters only
 * at weights below 1.
 */
#include "engine/visuals/AnimationRig.h"

#include <algorithm>

#include "engine/scene/Transform.h"

void AnimationRig::Include(const AnimationClip& clip) {
    for (const TransformCurves& curves : clip.curves) {
        auto joint = std::ranges::find(_joints, curves.target, &Joint::transform);
        // A transform that several clips share keeps the rest pose from its first inclusion; later
        // clips only add to its flags.
        if (joint == _joints.end()) joint = _joints.insert(joint, {curves.target, PoseOf(*curves.target)});
        joint->moves |= !curves.move.empty();
        joint->turns |= !curves.turn.empty();
        joint->scales |= !curves.scale.empty();
    }
}

void AnimationRig::HoldPose() {
    for (Joint& joint : _joints) {
        if (joint.transform) joint.held = PoseOf(*joint.transform);
    }
}

void AnimationRig::Show(const AnimationClip& clip, float time, float weight) {
    for (const Joint& joint : _joints) {
        if (!joint.transform) continue;
        // Starting from rest, not from the pose now shown, keeps offsets from piling up frame
        // after frame.
        Pose pose = joint.rest;
        for (const TransformCurves& curves : clip.curves) {
            if (curves.target != joint.transform) continue;
            pose.position += SampleCurve(curves.move, time, Vec3(0));
            pose.rotation *= Euler(SampleCurve(curves.turn, time, Vec3(0)));
            pose.scale *= SampleCurve(curves.scale, time, Vec3(1));
        }
        if (weight < 1) {
            pose = {Lerp(joint.held.position, pose.position, weight), Slerp(joint.held.rotation, pose.rotation, weight),
                    Lerp(joint.held.scale, pose.scale, weight)};
        }
        // The flags cover all included clips, so a joint that this clip has no curve for goes back
        // to rest.
        if (joint.moves) joint.transform->SetLocalPosition(pose.position);
        if (joint.turns) joint.transform->SetLocalRotation(pose.rotation);
        if (joint.scales) joint.transform->SetLocalScale(pose.scale);
    }
    for (const ValueCurve& value : clip.values) value.set(SampleCurve(value.keys, time, 0.0f));
}

AnimationRig::Pose AnimationRig::PoseOf(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}
