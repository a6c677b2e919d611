/*
 * Copies a Texture into GL with premultiplied colours. Upload builds the mip maps on the CPU by
 * calling Halved until one pixel is left, or sends just the full size for an edited texture. Bind
 * then selects the texture and how its edges behave.
 */
#include "backend/gl/GlPicture.h"

#include "engine/assets/Texture.h"
#include "engine/core/Math.h"

namespace {

/// The next mip map. A software rasteriser would make these with shaders that it first has to compile.
std::vector<Rgba8> Halved(const std::vector<Rgba8>& pixels, glm::ivec2 size, glm::ivec2 half) {
    std::vector<Rgba8> result;
    result.reserve(half.x * half.y);
    // The step to the neighbouring pixel: 0 along a side that is one pixel long, where a step of 1
    // would leave the picture.
    const glm::ivec2 next = glm::min(size - 1, 1);
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            // From a width of 5 to 2, the columns start at 0 and 2, and the last source column is
            // not read.
            const Rgba8* above = &pixels[y * size.y / half.y * size.x + x * size.x / half.x];
            const Rgba8* below = above + next.y * size.x;
            const auto mean = [&](std::uint8_t Rgba8::*channel) -> std::uint8_t {
                // Adding 2 rounds to the nearest: 1, 1, 2, 2 gives 2.
                return (above->*channel + above[next.x].*channel + below->*channel + below[next.x].*channel + 2) / 4;
            };
            result.push_back({mean(&Rgba8::r), mean(&Rgba8::g), mean(&Rgba8::b), mean(&Rgba8::a)});
        }
    }
    return result;
}

}  // namespace

void GlPicture::Upload(const Texture& texture) {
    std::vector<Rgba8> pixels = texture.ReadPixels();
    for (Rgba8& pixel : pixels) {
        // Done before any halving, so that the colour of clear pixels does not bleed into the
        // averages. 200 at alpha 128 becomes 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
    }

    // A texture that has been edited is likely to be edited in every frame, which mip maps would make dear.
    const bool isSettled = texture.Revision() == 0;
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glm::ivec2 size(texture.Width(), texture.Height());
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        const glm::ivec2 half = glm::max(size / 2, 1);
        // A 5x2 texture goes through 2x1 to 1x1, where halving changes nothing more. Mipmapped
        // filtering needs the chain complete down to that size.
        if (!isSettled || half == size) break;
        pixels = Halved(pixels, size, half);
        size = half;
    }
    // Plain GL_LINEAR reads level 0 alone, so an edited texture works without the other levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isSettled ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void GlPicture::Bind(Edges edges) const {
    const GLint wrap = edges == Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    // Wrapping is stored in the texture, so it is set at each bind in case the last user wanted
    // the other kind.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
