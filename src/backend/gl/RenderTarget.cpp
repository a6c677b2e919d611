/*
 * Makes a framebuffer to draw into, backed by a texture or, when samples are asked for, by a
 * multisampled renderbuffer. The finished picture is sampled through its texture or copied with
 * CopyTo.
 */
#include "backend/gl/RenderTarget.h"

#include <stdexcept>

RenderTarget::RenderTarget(Setup setup) : _size(setup.size) {
    // Attaches to whichever framebuffer is bound, so Bind has to come first.
    const auto attach = [&](const GlRenderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, setup.samples, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };

    Bind();
    if (setup.samples > 0) {
        attach(_samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        BindTexture();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
    }
    // Uses the same sample count as the colour, since a framebuffer with differing counts is
    // incomplete.
    if (setup.depth) attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // The members are already built, so a throw here still frees their GL names.
        throw std::runtime_error("The graphics driver has no room for the picture");
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::CopyTo(glm::ivec2 corner, glm::ivec2 size) const {
    // Changes only the binding for reading, so the caller's target for drawing stays.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    // Equal sizes need no filtering. OpenGL ES 3 resolves a multisampled picture only onto a
    // rectangle with the same bounds, corner included.
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, size == _size ? GL_NEAREST : GL_LINEAR);
}
