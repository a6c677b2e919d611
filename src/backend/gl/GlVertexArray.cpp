/*
 * Records in a vertex array how shader inputs are read from a buffer.
 */
#include "backend/gl/GlVertexArray.h"

void GlVertexArray::Feed(const GlBuffer& buffer, std::size_t recordSize, std::initializer_list<GlAttribute> attributes,
                         Step step) const {
    Bind();
    // Each attribute pointer remembers the buffer bound at that moment, and its offset counts from
    // that buffer's start.
    buffer.Bind();
    for (const GlAttribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        // Normalising turns an unsigned byte of 255 into 1.0.
        glVertexAttribPointer(attribute.location, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(recordSize), reinterpret_cast<const void*>(attribute.offset));
        glVertexAttribDivisor(attribute.location, step == Step::PerInstance ? 1 : 0);
    }
}
