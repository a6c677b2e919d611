/*
 * Remembers at Start how the board and its parent, the pivot, lie, and tweens both back there on a
 * reset. A punch turns the pivot towards the target and then levels the board out. Reset and punch
 * share one resting world rotation: the parent's times the board's local one.
 */
#include "game/tryfidgets/toys/TryFidgetBoardBehaviour.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kResetSeconds = 0.3f;

}  // namespace

void TryFidgetBoardBehaviour::Start() {
    _originalBoardRotation = GetTransform().LocalRotation();
    _originalBoardPos = GetTransform().Position();
    _defaultParentRotation = Parent()->LocalRotation();
    _originalParentPos = Parent()->Position();
}

void TryFidgetBoardBehaviour::ResetToDefaults(Owner owner, Action callback) {
    // Both turn in the world: the two local turns would cancel out only at their ends, and tumble the board between.
    Tweens::Move(Parent(), _originalParentPos, kResetSeconds);
    // The pivot's local rotation serves as a world one here, which holds as long as nothing
    // rotated lies above the pivot.
    Tweens::Rotate(Parent(), _defaultParentRotation, kResetSeconds);
    Tweens::Move(GetTransform(), _originalBoardPos, kResetSeconds);
    const Quat from = GetTransform().Rotation();
    const Quat to = _defaultParentRotation * _originalBoardRotation;
    // Each step sets a world rotation between two fixed ends, so the parent's own turning cannot
    // add to it.
    Tweens::Value(&GetTransform(), 0, 1.0f, kResetSeconds, [=, this](float share) {
        GetTransform().SetRotation(glm::slerp(from, to, share));
    }).OnComplete(std::move(owner), std::move(callback));
}

void TryFidgetBoardBehaviour::PunchRotation(const Transform& target) {
    if (!Parent()) return;
    PunchPivotTowards(target);
    LevelOut(_defaultParentRotation * _originalBoardRotation);
}
