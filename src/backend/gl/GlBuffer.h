#pragma once

#include <iterator>

#include "backend/gl/GlObject.h"

/// A vertex or index buffer.
class GlBuffer {
public:
    /// `target` is GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER.
    explicit GlBuffer(GLenum target = GL_ARRAY_BUFFER) : _target(target) {}

    /// An index buffer binds to the vertex array that is bound at the time.
    void Bind() const { glBindBuffer(_target, _buffer.Name()); }

    /// Binds the buffer and replaces its content by the elements of a contiguous container.
    template <class Container>
    void Upload(const Container& elements, GLenum usage = GL_STREAM_DRAW) {
        Bind();
        const auto bytes = static_cast<GLsizeiptr>(std::size(elements) * sizeof(*std::data(elements)));
        glBufferData(_target, bytes, std::data(elements), usage);
    }

private:
    GLenum _target;
    GlObject<glGenBuffers, glDeleteBuffers> _buffer;
};
