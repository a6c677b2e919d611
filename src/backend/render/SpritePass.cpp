/*
 * Gathers the enabled world graphics into one list of corners and indices, split into batches by
 * texture, and blends them in a single pass. Paint fills the painter from far to near, and
 * DrawPainted uploads and draws what it holds. Each Draw or Rehearse begins the painter anew
 * before painting.
 */
#include "backend/render/SpritePass.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/visuals/DebugLines.h"
#include "engine/visuals/EnabledList.h"
#include "engine/visuals/WorldGraphic.h"

SpritePass::SpritePass(TextureCache& textures) : _textures(textures) {
    using Corner = WorldPainter::Corner;
    _vertexArray.Feed(_vertices, sizeof(Corner),
                      {{0, 3, offsetof(Corner, position)},
                       {1, 2, offsetof(Corner, uv)},
                       {2, 4, offsetof(Corner, color)},
                       {3, 1, offsetof(Corner, edge)}});
}

void SpritePass::Draw(const SceneView& view, DrawStats& stats) {
    Paint(view);
    DrawPainted(view.worldToClip, stats);
}

void SpritePass::Rehearse(const std::shared_ptr<const Texture>& texture, DrawStats& stats) {
    _painter.Begin(Mat4(1));
    // With both sides zero the quad collapses to a point: it covers no pixel, yet its texture and
    // the program go through a real draw.
    _painter.DrawQuad(texture, {.right = Vec3(0), .up = Vec3(0)});
    DrawPainted(Mat4(1), stats);
}

void SpritePass::DrawPainted(const Mat4& worldToClip, DrawStats& stats) {
    if (_painter.Batches().empty()) return;

    _vertexArray.Bind();
    _vertices.Upload(_painter.Corners());
    _indices.Upload(_painter.Indices());
    _program.Use();
    _program.Set("worldToClip", worldToClip);

    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha; colour with zero alpha simply adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const WorldPainter::Batch& batch : _painter.Batches()) {
        _textures.Get(batch.texture).Bind(GlPicture::Edges::Clamp);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        stats.Count(batch.indexCount / 3);
    }
    // Clearing depth obeys this mask too, so ShadowPass could not clear its map if it stayed off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SpritePass::Paint(const SceneView& view) {
    std::vector<std::pair<float, const WorldGraphic*>> graphics;
    for (const WorldGraphic* graphic : EnabledList<WorldGraphic>::All()) {
        // A position that is not a number would break the ordering that the sort relies on, so it
        // is dropped here.
        const float depth = (view.worldToClip * Vec4(graphic->GetTransform().Position(), 1)).w;
        if (view.Shows(graphic->GetObject().GetLayer()) && std::isfinite(depth)) graphics.emplace_back(depth, graphic);
    }
    // Stable, so graphics at equal depth keep their list order and do not flicker.
    std::ranges::stable_sort(graphics, [](const auto& a, const auto& b) { return a.first > b.first; });

    _painter.Begin(view.cameraToWorld);
    for (const auto& [depth, graphic] : graphics) graphic->Paint(_painter);
    DebugLines::Paint(_painter);
}
