#pragma once

#include <optional>

#include "backend/gl/GlProgram.h"
#include "backend/render/MeshBatches.h"
#include "backend/render/RenderTier.h"
#include "backend/render/SceneView.h"
#include "engine/visuals/Lighting.h"

/// Draws the key light's shadow map, fitted to the shadow casters in sight.
class ShadowPass {
public:
    explicit ShadowPass(const RenderTier& tier);

    void Draw(const SceneView& view, const Lighting::Setup& lighting, MeshCache& meshes, DrawStats& stats);
    void Rehearse(const Material& material, bool hasBlendShape, MeshCache& meshes, DrawStats& stats);
    /// Binds the map to the active texture unit and tells the program in use how to read it.
    void Apply(const GlProgram& program, const Lighting::Setup& lighting) const;

private:
    void DrawBatches(MeshCache& meshes, DrawStats& stats);
    /// Moves the area if it no longer suits these light-space bounds.
    void Fit(const Bounds& casters);
    const GlProgram& ProgramFor(const Material& material);

    int _mapSize;
    int _rings;
    GlTexture _map;
    GlFramebuffer _framebuffer;
    GlProgram _program{"shadow.vert", "shadow.frag"};
    std::optional<GlProgram> _clippingProgram;
    MeshBatches _batches{MeshBatches::Order::Any};
    Bounds _area = Bounds::Around(Vec3(0), Vec3(1));  ///< What the map covers, in the light's space.
    Mat4 _worldToClip{1};
};
