#include "game/minigames/dice/FingerSolver.h"

#include <cmath>
#include <utility>

#include "engine/scene/Transform.h"

void FingerSolver::LateUpdate() {
    if (!std::exchange(_initialized, true)) Initialized.Raise();

    const Vec3 goal = GetTransform().InverseTransformPoint(Target().Position());
    const float bend = glm::degrees(std::acos(Clamp01(glm::length(goal) / (2 * _setup.boneLength))));
    // A finger swings only a little sideways, so it curls under the hand rather than turning round.
    const float swing = glm::degrees(std::atan2(goal.x, std::hypot(goal.y, goal.z)));
    const float droop = glm::degrees(std::atan2(-goal.y, goal.z));
    const Quat aim = Euler(droop, 0, 0) * Euler(0, swing, 0);

    const Quat inner = aim * Euler(-bend, 0, 0);
    _setup.innerBone->SetLocalRotation(inner);
    _setup.outerBone->SetLocalPosition(inner * kForward * _setup.boneLength).SetLocalRotation(aim * Euler(bend, 0, 0));
}
