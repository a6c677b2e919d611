#pragma once

#include <optional>

#include "backend/gl/RenderTarget.h"
#include "backend/gl/UiPass.h"
#include "backend/render/MeshPass.h"
#include "backend/render/RenderTier.h"
#include "backend/render/SpritePass.h"

/// Draws the current run: shadows, meshes, flat things in the world, then the interface. It only reads the scene,
/// and needs a current GL context for its whole life.
class Renderer {
public:
    explicit Renderer(RenderTier tier);

    /// Draws a frame to be shown at that size. It has fewer pixels where the run's Display or the tier ask for that.
    DrawStats Draw(glm::ivec2 shownSize);
    /// Copies the last frame onto a rectangle of the framebuffer that is bound for drawing.
    void CopyFrameTo(glm::ivec2 corner, glm::ivec2 size) const { _frame->CopyTo(corner, size); }

private:
    void Resize(glm::ivec2 shownSize);
    void DrawWorld(const Camera& camera, DrawStats& stats);
    void ResolveWorld() const;
    void RehearseNext(DrawStats& stats);

    RenderTier _tier;
    MeshCache _meshes;
    TextureCache _textures;
    ShadowPass _shadowPass{_tier};
    MeshPass _meshPass{_meshes, _textures};
    SpritePass _spritePass{_textures};
    UiPass _uiPass{_tier.atlasSide};
    std::optional<RenderTarget> _world;  ///< Multisampled; the interface smooths its own edges.
    std::optional<RenderTarget> _frame;
    std::size_t _rehearsed = 0;
};
