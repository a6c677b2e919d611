/*
 * Ties the mud layer to the toy's material and animates the toy's reactions. Awake must run before
 * Wash, Dirt or Progress, since it creates the layer they use.
 */
#include "game/minigames/cleaning/FidgetBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/ParticleSystem.h"

void FidgetBehaviour::Awake() {
    _initialRotation = GetTransform().Rotation();
    _initialPosition = GetTransform().Position();
    Renderer().EditMaterial().overlay = {_dirt.emplace(*Renderer().GetMesh()).GetTexture()};
}

MeshRenderer& FidgetBehaviour::Renderer() const {
    return *GetTransform().Child(0).GetObject().Get<MeshRenderer>();
}

void FidgetBehaviour::Wash(Vec3 point, float radius) {
    const Transform& mesh = Renderer().GetTransform();
    // The layer works in mesh space, so the radius is scaled too: 0.3 on a mesh at scale 2 becomes
    // 0.15. Using x alone relies on a uniform scale.
    _dirt->Wash(mesh.InverseTransformPoint(point), radius / mesh.WorldScale().x);
}

void FidgetBehaviour::WaterRotation(Vec3 targetPosition) {
    constexpr float kLongestOffset = 0.15f;
    // However far away the jet is, the aim moves at most 0.15 from the toy's initial position.
    const Vec3 offset = MoveTowards(Vec3(0), {Vec2(targetPosition - _initialPosition), 0}, kLongestOffset);
    const Vec3 aim{Vec2(_initialPosition + offset), targetPosition.z};
    Tweens::Kill(GetTransform());
    Tweens::LookAt(GetTransform(), Normalized(GetTransform().Position() - aim), 0.2f).OnComplete(this, [this] {
        Tweens::Rotate(GetTransform(), _initialRotation, 0.1f);
    });
}

// The shine takes over the overlay that held the mud, so what mud was left disappears at this
// moment.
void FidgetBehaviour::CleanFidget() {
    _setup.sparkle->Play();
    const auto sweep = [this](float offset) { Renderer().EditMaterial().overlay = {_setup.shine, {offset, 0}}; };
    sweep(_setup.cleanEffectStartOffset);
    Tweens::Value(this, _setup.cleanEffectStartOffset, _setup.cleanEffectEndOffset, 1, sweep);
}
