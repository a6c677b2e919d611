#pragma once

#include <cstddef>
#include <initializer_list>

#include "backend/gl/GlBuffer.h"

/// One shader input, read from a field of a vertex record.
struct GlAttribute {
    GLuint location = 0;
    GLint components = 4;
    std::size_t offset = 0;  ///< Bytes from the start of the record.
    GLenum type = GL_FLOAT;  ///< Integer types reach the shader normalised.
};

/// Remembers which buffers feed which shader inputs.
class GlVertexArray {
public:
    enum class Step { PerVertex, PerInstance };

    void Bind() const { glBindVertexArray(_array.Name()); }

    /// Binds the array and feeds `attributes` from the records of `buffer`.
    void Feed(const GlBuffer& buffer, std::size_t recordSize, std::initializer_list<GlAttribute> attributes,
              Step step = Step::PerVertex) const;

private:
    GlObject<glGenVertexArrays, glDeleteVertexArrays> _array;
};
