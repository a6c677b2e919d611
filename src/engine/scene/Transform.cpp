/*
 * Stores each pose relative to the parent and derives the world pose from it on demand. A setter
 * that changes a value ends in `Moved`, which marks the cached world pose stale down the subtree;
 * the next read runs `RefreshWorld`, which asks the parent first. World setters convert into the
 * parent's space and hand over to the local ones. Sibling order lives in the parent's child list
 * or, for roots, in the scene's.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Slot.h"
#include "engine/scene/Scene.h"

namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

Transform& Transform::SetLocalPosition(Vec3 position) {
    return std::exchange(_localPosition, position) == position ? *this : Moved();
}

Transform& Transform::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return *this;
    // Unit length is what lets `glm::conjugate` serve as the inverse elsewhere.
    _localRotation = glm::normalize(rotation);
    return Moved();
}

Transform& Transform::SetLocalScale(Vec3 scale) {
    return std::exchange(_localScale, scale) == scale ? *this : Moved();
}

Vec3 Transform::WorldScale() const {
    // Undoing the world rotation leaves the scale on the diagonal: a root turned by 90 degrees and
    // scaled by (2, 3, 4) gives 2, 3 and 4.
    const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

Transform& Transform::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Transform& Transform::SetRotation(Quat rotation) {
    return SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Transform& Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent == _parent) return *this;
    // A cycle would make the recursion through the parents endless. `IsChildOf` also catches the
    // transform itself.
    if (parent && parent->IsChildOf(*this)) throw std::logic_error(_object.Name() + " cannot be its own ancestor");

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // `Siblings` follows `_parent`, so the old list must be edited before the assignment and the
    // new one after it.
    std::erase(Siblings(), this);
    _parent = parent.Get();
    Siblings().push_back(this);
    Moved();
    if (keep == Keep::WorldPose) {
        // With a local scale of 1, `WorldScale` reads what the ancestors contribute: a world scale
        // of 6 under a parent scaled by 2 then becomes a local 3.
        SetPosition(position).SetRotation(rotation).SetLocalScale(1);
        SetLocalScale(DivideOrZero(scale, WorldScale()));
    }
    _object.OnReparented();
    return *this;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view name) const {
    for (Transform* child : _children) {
        if (child->_object.Name() == name) return child;
        if (Ref<Transform> found = child->Find(name)) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the erasure: of three siblings two are left, so `SetAsLastSibling` asks for 3
    // and gets 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    Slot<Scene>().NoteTreeChange();
}

void Transform::RefreshWorld() const {
    Mat4 local = glm::mat4_cast(_localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
    local[3] = Vec4(_localPosition, 1);

    _world = {.matrix = _parent ? _parent->LocalToWorld() * local : local,
              .rotation = _parent ? _parent->Rotation() * _localRotation : _localRotation,
              .revision = _world.revision + 1,
              .stale = false};
}

// Stopping early is sound because a refresh brings the ancestors up to date first, so a fresh
// transform has no stale one above it.
Transform& Transform::Moved() {
    // The descendants of a stale transform are stale already.
    if (std::exchange(_world.stale, true)) return *this;
    for (Transform* child : _children) child->Moved();
    return *this;
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : Slot<Scene>()._roots;
}
