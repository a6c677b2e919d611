/*
 * Poses a two-part arm anew each frame between this object and the first active wrist. It runs in
 * LateUpdate, after the hands have moved in Update; with no active wrist the arm keeps its last
 * pose.
 */
#include "scenes/trade/StretchyArm.h"

#include "engine/scene/GameObject.h"
#include "engine/visuals/MeshRenderer.h"

namespace {

void Span(Transform& sleeve, Vec3 from, Vec3 to, float radius) {
    // The z scale is the distance itself, so the sleeve model has to be one unit long, along z
    // from its origin.
    sleeve.SetPosition(from).LookAt(to).SetLocalScale({radius, radius, glm::distance(from, to)});
}

}  // namespace

void StretchyArm::Awake() {
    _upperArm = AddPiece("opponent/sleeve");
    _elbow = AddPiece("opponent/joint");
    _forearm = AddPiece("opponent/sleeve");
    _cuff = AddPiece("opponent/joint");
}

Transform& StretchyArm::AddPiece(const std::string& model) {
    GameObject& piece = GetObject().AddChild("Piece");
    piece.Add<MeshRenderer>({.model = model});
    return piece.GetTransform().SetLocalScale(_setup.radius);
}

void StretchyArm::LateUpdate() {
    const auto shown =
        std::ranges::find_if(_setup.wrists, [](auto& at) { return at->GetObject().IsActiveInHierarchy(); });
    if (shown == _setup.wrists.end()) return;

    const Vec3 shoulder = GetTransform().Position();
    const Vec3 wrist = (*shown)->Position();
    const Vec3 along = Normalized(wrist - shoulder);
    const float reach = glm::distance(shoulder, wrist);
    // Half the arm, half the reach and the bend form a right triangle: length 0.95 and reach 0.57
    // give 0.76 / 2 = 0.38. Past full length the root is 0, and the minimum keeps a slight bend.
    const float bend = std::max(0.08f, std::sqrt(std::max(0.0f, _setup.length * _setup.length - reach * reach)) / 2);
    // Only the part of the direction square to the arm counts, so it must not run parallel to the
    // arm.
    const Vec3 outwards = Normalized(_setup.elbowDirection - along * glm::dot(_setup.elbowDirection, along));
    const Vec3 elbow = (shoulder + wrist) / 2.0f + outwards * bend;

    Span(*_upperArm, shoulder, elbow, _setup.radius);
    Span(*_forearm, elbow, wrist, _setup.radius);
    _elbow->SetPosition(elbow);
    _cuff->SetPosition(wrist);
}
