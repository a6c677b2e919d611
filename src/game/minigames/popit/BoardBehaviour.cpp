/*
 * Tilts a board towards the pressed pop by turning its parent, the pivot. The pivot is aimed at
 * the pop, the board is put back where it was, and the pivot is punched while the board levels
 * out. The local rotations stored in Awake are what both return to.
 */
#include "game/minigames/popit/BoardBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/popit/PopBehaviour.h"

namespace {

constexpr float kPunchDegrees = 5;
constexpr float kDicePunchDegrees = 2;
constexpr float kPunchSeconds = 0.5f;
constexpr float kLevelOutSeconds = 0.3f;

}  // namespace

void BoardBehaviour::Awake() {
    _parent = GetTransform().Parent();
    if (_parent) _initialParentRotation = _parent->LocalRotation();
    _initialBoardRotation = GetTransform().LocalRotation();
}

std::vector<Ref<PopBehaviour>> BoardBehaviour::Pops() const {
    return GetObject().GetAllInChildren<PopBehaviour>();
}

void BoardBehaviour::PunchRotation(const Transform& target) {
    if (!_parent) return;
    // LevelOut has to come second: it reads the pivot's new rotation, and the aiming kills tweens
    // on the board. Its 0.3 s end before the 0.5 s punch does.
    PunchPivotTowards(target).OnComplete(this, [this] {
        _parent->SetLocalRotation(_initialParentRotation);
        GetTransform().SetLocalRotation(_initialBoardRotation);
    });
    LevelOut(_initialParentRotation * _initialBoardRotation);
}

void BoardBehaviour::LevelOut(Quat rest) {
    // Undoes the pivot's turn: with the pivot at 90 degrees about y and no rest rotation, the
    // board goes to -90 locally.
    Tweens::LocalRotate(GetTransform(), glm::inverse(_parent->LocalRotation()) * rest, kLevelOutSeconds);
}

Tween BoardBehaviour::PunchPivotTowards(const Transform& target) {
    Transform& board = GetTransform();
    const Vec3 position = board.Position();
    const Quat rotation = board.Rotation();
    _parent->LookAt(target.Position());
    // Turning the pivot carried its child along, so the board's world pose is restored.
    board.SetPosition(position).SetRotation(rotation);

    Tweens::Kill(_parent);
    Tweens::Kill(&board);
    const Punch dip{.strength = {IsDice ? kDicePunchDegrees : kPunchDegrees, 0, 0}, .vibrato = 1, .elasticity = 0};
    return Tweens::PunchRotation(_parent, kPunchSeconds, dip).SetEase(Ease::Flash);
}
