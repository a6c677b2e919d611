#pragma once

#include <map>

#include "backend/gl/GlPicture.h"
#include "backend/render/ShadowPass.h"

/// Draws the meshes in sight into the bound target: solid ones from near to far, then see-through ones back again.
class MeshPass {
public:
    MeshPass(MeshCache& meshes, TextureCache& textures);

    void Draw(const SceneView& view, const Lighting::Setup& lighting, const ShadowPass& shadows, DrawStats& stats);
    void Rehearse(const Material& material, bool hasBlendShape, const ShadowPass& shadows, DrawStats& stats);

private:
    /// Most meshes need none of what the later variants cost. Each is compiled when it is first needed.
    enum class Variant { Plain, Decorated, Clipped };

    void DrawBatches(DrawStats& stats, const std::function<void(const GlProgram&)>& light);
    const GlProgram& ProgramFor(const Material& material);
    void Decorate(const GlProgram& program, const Material& material);

    MeshCache& _meshes;
    TextureCache& _textures;
    std::shared_ptr<const Texture> _white;
    std::shared_ptr<const Texture> _clear;
    std::map<Variant, GlProgram> _programs;
    MeshBatches _solid{MeshBatches::Order::Any};
    MeshBatches _seeThrough{MeshBatches::Order::Strict};
};
