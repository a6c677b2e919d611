#pragma once

#include "backend/gl/DrawStats.h"
#include "backend/gl/GlPicture.h"
#include "backend/gl/GlProgram.h"
#include "backend/gl/GlVertexArray.h"
#include "backend/render/SceneView.h"
#include "engine/visuals/WorldPainter.h"

/// Blends the world's flat things over the bound target: particles, trails, pictures, text and debug lines.
class SpritePass {
public:
    explicit SpritePass(TextureCache& textures);

    void Draw(const SceneView& view, DrawStats& stats);
    void Rehearse(const std::shared_ptr<const Texture>& texture, DrawStats& stats);

private:
    void DrawPainted(const Mat4& worldToClip, DrawStats& stats);
    void Paint(const SceneView& view);

    TextureCache& _textures;
    GlProgram _program{"sprite.vert", "sprite.frag"};
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    WorldPainter _painter;
};
