#pragma once

#include <GLES3/gl3.h>

#include <utility>

/// Owns one GL name, made by `Generate` and freed by `Delete`. Needs a current context for its whole life.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() { Delete(1, &_name); }

    GLuint Name() const { return _name; }

private:
    GLuint _name = 0;
};

using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
