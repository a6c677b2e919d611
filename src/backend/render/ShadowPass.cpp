/*
 * Draws the depth of the shadow casters, seen along the light, into one square texture, and tells
 * other programs how to look shadows up in it. Draw boxes the casters in light space, lets Fit
 * decide whether the area kept from earlier frames still serves, and batches whatever reaches into
 * it. Apply reads the area and matrix that Draw left, so it has to come after it. Rehearse takes
 * the same drawing path and clears the map, so Draw must follow before the map is used.
 */
#include "backend/render/ShadowPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Transform.h"
#include "engine/visuals/MeshRenderer.h"

namespace {

constexpr float kSlack = 1.15f;        // Room to move in before the area has to, which makes the shadows' edges crawl.
constexpr float kMargin = 0.3f;        // World units for soft edges.
constexpr float kBackdropSize = 1.2f;  // Times its distance; anything larger would spread the map thin.
constexpr float kDepthRange = 3;       // Times the area's width, so that it reaches the floor.

bool Casts(const SceneView::Item& item) {
    return item.renderer->CastsShadow() && item.renderer->GetColor().a > 0.5f;
}

// Compares only across the light; depth plays no part.
bool Overlap(const Bounds& a, const Bounds& b) {
    return !Rect{a.min, a.max}.Intersection({b.min, b.max}).IsEmpty();
}

}  // namespace

ShadowPass::ShadowPass(const RenderTier& tier) : _mapSize(tier.shadowMapSize), _rings(tier.shadowRings) {
    glBindTexture(GL_TEXTURE_2D, _map.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, _mapSize, _mapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Lookups beyond the map land on its edge texels, which DrawBatches keeps clear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups now return the result of a depth comparison. ES allows linear filtering of a depth
    // format only in this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _map.Name(), 0);
}

void ShadowPass::Draw(const SceneView& view, const Lighting::Setup& lighting, MeshCache& meshes, DrawStats& stats) {
    const Mat4 worldToLight = glm::mat4_cast(glm::inverse(LookRotation(-lighting.towardsLight)));
    std::optional<Bounds> casters;
    for (const SceneView::Item& item : view.items) {
        // A caster 10 units away with a diagonal of 13 exceeds 10 * 1.2 and does not widen the
        // area, but the second loop can still draw it.
        if (!item.inSight || !Casts(item) || glm::length(item.bounds.Size()) > item.distance * kBackdropSize) continue;
        const Bounds bounds =
            item.renderer->LocalBounds().Transformed(worldToLight * item.renderer->GetTransform().LocalToWorld());
        (casters ? *casters : casters.emplace(bounds)).Include(bounds);
    }
    // Without a caster the last area stays, so the projection never gets an empty box.
    if (casters) Fit(*casters);
    _worldToClip =
        glm::ortho(_area.min.x, _area.max.x, _area.min.y, _area.max.y, _area.min.z, _area.max.z) * worldToLight;

    _batches.Clear();
    for (const SceneView::Item& item : view.items) {
        if (!Casts(item) || lighting.shadowStrength <= 0 || !Overlap(item.bounds.Transformed(worldToLight), _area))
            continue;
        const Material& material = item.renderer->GetMaterial();
        _batches.Add(*item.renderer, item.renderer->MeshFor(false),
                     {.doubleSided = material.doubleSided, .clipPlane = material.clipPlane});
    }
    DrawBatches(meshes, stats);
}

void ShadowPass::Rehearse(const Material& material, bool hasBlendShape, MeshCache& meshes, DrawStats& stats) {
    _batches.SetBlank(material, hasBlendShape);
    DrawBatches(meshes, stats);
}

void ShadowPass::DrawBatches(MeshCache& meshes, DrawStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _mapSize, _mapSize);
    // Has to precede the scissor, which limits clears too and would leave the border texels
    // undefined.
    glClear(GL_DEPTH_BUFFER_BIT);
    // The outermost texels stay clear: they stand for everything beyond the map.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, _mapSize - 2, _mapSize - 2);
    _batches.Draw(meshes, stats, [this](const Material& material) {
        const GlProgram& program = ProgramFor(material);
        program.Use();
        program.Set("worldToClip", _worldToClip);
        program.Set("clipPlane", MeshBatches::ClipEquation(material));
    });
    glDisable(GL_SCISSOR_TEST);
}

void ShadowPass::Apply(const GlProgram& program, const Lighting::Setup& lighting) const {
    const Vec3 size = _area.Size();
    const float texel = size.x / _mapSize;
    const Mat4 clipToMap = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    glBindTexture(GL_TEXTURE_2D, _map.Name());
    program.Set("worldToShadow", clipToMap * _worldToClip);
    program.Set("shadowRings", static_cast<float>(_rings));
    program.Set("shadowStrength", lighting.shadowStrength);
    // At least one and a half texels: 20 units over 1024 texels make a floor of about 0.029, which
    // wins over a softness of 0.04 (0.022) but not over 0.2 (0.11).
    program.Set("shadowNormalOffset", std::max(lighting.shadowSoftness * 0.55f, texel * 1.5f));
    program.Set("shadowSpread", lighting.shadowSoftness / Vec2(size.x, size.z));
}

// Casters 10 by 6 need 10.6 by 6.6 with margins, so a new area is 10.6 * 1.15 = 12.19 wide and
// square. The old one stays while it holds them and is narrower than 12.19 * 1.15, about 14.02;
// beyond that, texels would be wasted.
void ShadowPass::Fit(const Bounds& casters) {
    const Bounds needed{casters.min - kMargin, casters.max + kMargin};
    const float width = std::max(needed.Size().x, needed.Size().y) * kSlack;
    if (_area.Contains(needed.min) && _area.Contains(needed.max) && _area.Size().x < width * kSlack) return;
    _area = Bounds::Around(needed.Center(), {width, width, needed.Size().z + width * kDepthRange});
}

const GlProgram& ShadowPass::ProgramFor(const Material& material) {
    if (!material.clipPlane) return _program;
    // Built when the first clipped material arrives, which may be in Rehearse, then kept.
    if (!_clippingProgram) _clippingProgram.emplace("shadow.vert", "shadow.frag", "#define CLIPPED");
    return *_clippingProgram;
}
