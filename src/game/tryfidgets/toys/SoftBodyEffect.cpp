/*
 * Bends a private copy of a mesh around a pressed point. Awake keeps the resting mesh and shows
 * the copy; Deform then computes each vertex from its resting place, so dents never add up from
 * call to call.
 */
#include "game/tryfidgets/toys/SoftBodyEffect.h"

#include "engine/assets/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/visuals/MeshRenderer.h"

namespace {

constexpr float kReach = 0.45f;              ///< Of the dent, as a share of the body's size.
constexpr Vec3 kBulge{0.3f, -0.24f, -0.1f};  ///< The body's growth for each unit of depth.
constexpr float kLean = 0.55f;               ///< How much of a sideways pull its top follows.

}  // namespace

void SoftBodyEffect::Awake() {
    const Ref<MeshRenderer> renderer = GetObject().Get<MeshRenderer>();
    _rest = renderer->GetMesh();
    _shown = std::make_shared<Mesh>(*_rest);
    renderer->SetMesh(_shown);
}

void SoftBodyEffect::Deform(Vec3 point, Vec3 offset) {
    // A repeated call costs nothing, and the zero start values match the untouched copy.
    if (point == _point && offset == _offset) return;
    _point = point;
    _offset = offset;

    const Bounds body = _rest->LocalBounds();
    const Vec3 foot{body.Center().x, body.min.y, body.Center().z};
    const float reach = kReach * std::max(body.Size().x, body.Size().y);
    // Sideways lean for each unit of height: none at the foot, 0.55 of the pull at the top. The
    // body must have some height, as it is a divisor.
    const Vec3 sway = Vec3(offset.x, 0, 0) * (kLean / body.Size().y);

    const std::span<Vertex> shown = _shown->EditVertices();
    for (size_t index = 0; index < shown.size(); ++index) {
        const Vertex& rest = _rest->Vertices()[index];
        const Vec3 away = (rest.position - point) / reach;
        const float nearness = std::max(1 - glm::dot(away, away), 0.0f);
        // Falls smoothly from 1 at the point to 0 at the reach and beyond. Halfway out nearness is
        // 0.75 and the weight about 0.42.
        const float weight = nearness * nearness * nearness;
        // The gradient of the weight, by which the normal is tilted below. It covers the dent
        // alone, not the bulge or the lean.
        const Vec3 slope = away * (-6 * nearness * nearness / reach);
        const Vec3 fromFoot = rest.position - foot;

        // Growth is measured from the foot, which therefore stays planted. At a depth of 0.3 the
        // body gets 9% wider and 7.2% lower.
        shown[index].position = rest.position + offset * weight + fromFoot * kBulge * offset.z + sway * fromFoot.y;
        shown[index].normal = glm::normalize(rest.normal - slope * glm::dot(offset, rest.normal));
    }
}
