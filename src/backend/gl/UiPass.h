#pragma once

#include "backend/gl/DrawStats.h"
#include "backend/gl/GlProgram.h"
#include "backend/gl/GlVertexArray.h"
#include "backend/gl/UiAtlas.h"

/// Draws every canvas over the bound target, in one draw call for each change of clip rectangle.
class UiPass {
public:
    explicit UiPass(int atlasSide);

    /// Works out what the next Draw shows.
    void Paint(glm::ivec2 targetSize);
    bool HidesWorld() const { return _list.hidesWorld; }
    /// The viewport must be the logical screen, and begin at the target's corner.
    void Draw(glm::ivec2 targetSize, DrawStats& stats);

private:
    GlProgram _program;
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    UiAtlas _atlas;
    UiDrawList _list;
};
