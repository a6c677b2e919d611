#pragma once

#include <glm/vec2.hpp>

#include "backend/gl/GlObject.h"

/// A picture to draw into.
class RenderTarget {
public:
    struct Setup {
        glm::ivec2 size{1};
        bool depth = false;
        int samples = 0;  ///< With any, the picture can be copied but not sampled.
    };

    explicit RenderTarget(Setup setup);

    glm::ivec2 Size() const { return _size; }
    /// For drawing and reading, with a viewport that covers it.
    void Bind() const;
    /// Binds the picture to the active texture unit.
    void BindTexture() const { glBindTexture(GL_TEXTURE_2D, _texture.Name()); }
    /// Copies the picture onto a rectangle of the framebuffer that is bound for drawing.
    void CopyTo(glm::ivec2 corner, glm::ivec2 size) const;

private:
    glm::ivec2 _size;
    GlFramebuffer _framebuffer;
    GlTexture _texture;
    GlRenderbuffer _samples;
    GlRenderbuffer _depth;
};
