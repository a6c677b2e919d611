#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Rgba8.h"
#include "engine/core/Math.h"

/// Pixels, row by row from the top, and the file formats that they come from and go to.
struct Picture {
    enum class Loss { None, Slight };

    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    static Picture Filled(int width, int height, Rgba8 color);
    /// From the bytes of a PNG, WebP or SVG file; an SVG is drawn at its own width and height.
    static Picture Decode(std::string_view bytes);

    Rgba8& At(int x, int y) { return pixels[y * width + x]; }
    const Rgba8& At(int x, int y) const { return pixels[y * width + x]; }

    /// Each pixel the mean of `factor` by `factor`.
    Picture Shrunk(int factor) const;
    /// Lays a colour over one pixel of an opaque picture.
    void Blend(glm::ivec2 at, Rgba8 color);
    void Draw(const Picture& other, glm::ivec2 topLeft);

    std::string ToWebp(Loss loss) const;
    void SavePng(const std::filesystem::path& file) const;
};
