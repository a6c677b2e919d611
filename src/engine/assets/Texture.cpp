/*
 * Keeps a picture either as pixels or as WebP bytes, and a non-empty `_encoded` tells which.
 * Reading decodes into a fresh copy each time and leaves the state alone; the first edit decodes
 * for good and drops the compressed bytes.
 */
#include "engine/assets/Texture.h"

#include <webp/decode.h>

#include <stdexcept>
#include <utility>

namespace {

const std::uint8_t* BytesOf(const std::string& text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::size_t Area(int width, int height) {
    // Widened before multiplying, since 50000 by 50000 would overflow an int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

Texture::Texture(int width, int height, Rgba8 fill) : Texture(width, height, std::vector(Area(width, height), fill)) {}

Texture::Texture(int width, int height, std::vector<Rgba8> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {
    if (_pixels.size() != Area(width, height)) throw std::invalid_argument("The pixels do not fill the texture");
}

Texture::Texture(std::string encoded) : _encoded(std::move(encoded)) {
    // Reads only the header, which is enough to know the size without decoding.
    if (!WebPGetInfo(BytesOf(_encoded), _encoded.size(), &_width, &_height)) {
        throw std::runtime_error("Not a WebP picture");
    }
}

std::vector<Rgba8> Texture::ReadPixels() const {
    if (_encoded.empty()) return _pixels;
    // A file damaged past its header shows as far as it decodes, and is clear from there on.
    std::vector pixels(Area(_width, _height), Rgba8{.a = 0});
    WebPDecodeRGBAInto(BytesOf(_encoded), _encoded.size(), &pixels.front().r, pixels.size() * sizeof(Rgba8),
                       _width * static_cast<int>(sizeof(Rgba8)));
    return pixels;
}

std::span<Rgba8> Texture::EditPixels() {
    if (!_encoded.empty()) {
        // Has to come before the bytes are dropped, as it decodes them.
        _pixels = ReadPixels();
        _encoded = {};
    }
    ++_revision;
    return _pixels;
}
