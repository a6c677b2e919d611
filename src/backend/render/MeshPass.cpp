/*
 * Sorts the items of a view into solid and see-through batches and draws both with the cheapest
 * shader variant that each material allows. Draw and Rehearse fill the same two batch lists, and
 * both end in DrawBatches, which switches programs, hands them their light and shadow values, and
 * sets textures where a material has them. The view's items must come sorted from near to far, as
 * the order of drawing rests on that.
 */
#include "backend/render/MeshPass.h"

#include <ranges>
#include <utility>

#include "engine/assets/Texture.h"
#include "engine/visuals/MeshRenderer.h"

namespace {

constexpr float kFullDetailPixels = 280;

enum TextureUnit { kShadowUnit, kMainUnit, kOverlayUnit };

// Decides both the shader variant and whether Decorate runs, so the two can't disagree.
bool IsDecorated(const Material& material) {
    return material.texture || material.overlay.texture || material.clipPlane;
}

void Add(const SceneView::Item& item, MeshBatches& batches) {
    const MeshDetail detail = item.renderer->Detail();
    // Under BySize the limit itself is still the lesser detail: 281 pixels get the full mesh, 280
    // don't.
    const bool full = detail == MeshDetail::BySize ? item.pixels > kFullDetailPixels : detail == MeshDetail::Full;
    batches.Add(*item.renderer, item.renderer->MeshFor(full), item.renderer->GetMaterial());
}

void Light(const GlProgram& program, const SceneView& view, const Lighting::Setup& lighting) {
    program.Set("worldToClip", view.worldToClip);
    program.Set("eye", view.eye);
    // Built from the camera's sideways axis and kUp, so it stays level and doesn't change as the
    // camera tilts up or down.
    program.Set("front", Normalized(glm::cross(kUp, Vec3(view.cameraToWorld[0]))));
    program.Set("towardsLight", Normalized(lighting.towardsLight));
    program.Set("keyLight", lighting.key);
    program.Set("skyLight", lighting.sky);
    program.Set("groundLight", lighting.ground);
}

}  // namespace

// With a mip map, like the pictures they stand in for, the plain textures need no shader code of their own.
MeshPass::MeshPass(MeshCache& meshes, TextureCache& textures)
    : _meshes(meshes),
      _textures(textures),
      _white(std::make_shared<Texture>(2, 2)),
      _clear(std::make_shared<Texture>(2, 2, Rgba8{.a = 0})) {}

void MeshPass::Draw(const SceneView& view, const Lighting::Setup& lighting, const ShadowPass& shadows,
                    DrawStats& stats) {
    _solid.Clear();
    _seeThrough.Clear();
    // With near items first, the depth test can discard much of what lies behind them before it is
    // shaded.
    for (const SceneView::Item& item : view.items) {
        if (item.inSight && !item.renderer->GetMaterial().IsSeeThrough()) Add(item, _solid);
    }
    // Blending needs the farthest first, as each surface is mixed with what is already there.
    for (const SceneView::Item& item : view.items | std::views::reverse) {
        if (item.inSight && item.renderer->GetMaterial().IsSeeThrough()) Add(item, _seeThrough);
    }
    DrawBatches(stats, [&](const GlProgram& program) {
        Light(program, view, lighting);
        shadows.Apply(program, lighting);
    });
}

void MeshPass::Rehearse(const Material& material, bool hasBlendShape, const ShadowPass& shadows, DrawStats& stats) {
    _solid.Clear();
    _seeThrough.Clear();
    (material.IsSeeThrough() ? _seeThrough : _solid).SetBlank(material, hasBlendShape);
    // The blank triangle covers no pixel, so the view and the lights needn't be set.
    DrawBatches(stats, [&](const GlProgram& program) { shadows.Apply(program, {}); });
}

void MeshPass::DrawBatches(DrawStats& stats, const std::function<void(const GlProgram&)>& light) {
    const GlProgram* inUse = nullptr;
    const auto prepare = [&](const Material& material) {
        const GlProgram& program = ProgramFor(material);
        // Uniforms stay with their program, so the light is set once per switch and not for each
        // batch. Comparing addresses works because a map's elements don't move when others are
        // added.
        if (std::exchange(inUse, &program) != &program) {
            program.Use();
            light(program);
        }
        if (IsDecorated(material)) Decorate(program, material);
    };
    _solid.Draw(_meshes, stats, prepare);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still hidden by solid ones, but leave no depth that would hide each
    // other.
    glDepthMask(GL_FALSE);
    _seeThrough.Draw(_meshes, stats, prepare);
    // Must be restored, because a masked depth buffer ignores glClear too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

const GlProgram& MeshPass::ProgramFor(const Material& material) {
    // The clip plane is tested first, since IsDecorated is true for it as well.
    const Variant variant = material.clipPlane      ? Variant::Clipped
                            : IsDecorated(material) ? Variant::Decorated
                                                    : Variant::Plain;
    if (const auto found = _programs.find(variant); found != _programs.end()) return found->second;

    std::string defines;
    // A clipped program gets both defines, so it can also show textures and overlays.
    if (variant != Variant::Plain) defines += "#define DECORATED\n";
    if (variant == Variant::Clipped) defines += "#define CLIPPED\n";
    return _programs.try_emplace(variant, "toy.vert", "toy.frag", defines).first->second;
}

// Expects the program to be in use. Materials share it, so everything is set anew each time,
// including a neutral texture where the material has none; otherwise the previous batch's values
// would linger.
void MeshPass::Decorate(const GlProgram& program, const Material& material) {
    program.Set("mainTexture", kMainUnit);
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    _textures.Get(material.texture ? material.texture : _white).Bind(GlPicture::Edges::Repeat);
    program.Set("overlay", kOverlayUnit);
    glActiveTexture(GL_TEXTURE0 + kOverlayUnit);
    _textures.Get(material.overlay.texture ? material.overlay.texture : _clear).Bind(GlPicture::Edges::Repeat);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);

    program.Set("mapFromAbove", material.mapping == TextureMapping::FromAbove);
    program.Set("textureTransform", Vec4(material.textureScale, material.textureOffset));
    program.Set("overlayOffset", material.overlay.offset);
    program.Set("clipPlane", MeshBatches::ClipEquation(material));
    program.Set("showsCut", material.clipPlane.has_value());
}
