#include "backend/gl/GlPicture.h"

#include "engine/assets/Texture.h"

void GlPicture::Upload(const Texture& texture) {
    std::vector<Rgba8> pixels = texture.ReadPixels();
    for (Rgba8& pixel : pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());

    // A texture that has been edited is likely to be edited in every frame, which mip maps would make dear.
    const bool isSettled = texture.Revision() == 0;
    if (isSettled) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isSettled ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void GlPicture::Bind(Edges edges) const {
    const GLint wrap = edges == Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
