#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Rgba8.h"

/// A picture, row by row from the top. One that comes from a file stays compressed in memory and is decoded only
/// when somebody wants its pixels, so a sprite that is never drawn costs next to nothing.
class Texture {
public:
    Texture(int width, int height, Rgba8 fill = {});
    Texture(int width, int height, std::vector<Rgba8> pixels);
    /// Takes the bytes of a WebP file; throws if they are none.
    explicit Texture(std::string encoded);

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// A copy of the pixels: keep it for as long as it is needed, rather than asking again.
    std::vector<Rgba8> ReadPixels() const;
    /// Rises with every change, which tells the renderer to upload the texture again.
    std::uint32_t Revision() const { return _revision; }

    /// The pixels, to be changed now; ask again for a later change.
    std::span<Rgba8> EditPixels();

private:
    int _width = 0;
    int _height = 0;
    std::vector<Rgba8> _pixels;
    std::string _encoded;  ///< Stands in for `_pixels` until the first edit.
    std::uint32_t _revision = 0;
};
