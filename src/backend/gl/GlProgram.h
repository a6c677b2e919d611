#pragma once

#include <GLES3/gl3.h>

#include <glm/fwd.hpp>
#include <string>
#include <string_view>

/// A linked pair of shaders from assets/shaders/.
///
/// The files carry no `#version` or precision line. A line `#include "other.glsl"` is replaced by that file.
class GlProgram {
public:
    /// `defines` is put in front of both sources, as in "#define TEXTURED\n". Throws when a shader is faulty.
    GlProgram(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = {});
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;

    /// Set a uniform of the program in use. Names that the shaders lack are ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const glm::vec2& value) const;
    void Set(const char* uniform, const glm::vec3& value) const;
    void Set(const char* uniform, const glm::vec4& value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    GlProgram() : _program(glCreateProgram()) {}

    GLint Location(const char* uniform) const { return glGetUniformLocation(_program, uniform); }

    GLuint _program;
};
