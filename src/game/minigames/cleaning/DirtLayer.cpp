/*
 * Paints a mud picture for a mesh and erases it in circles, while counting how much of the surface
 * is still dirty. The constructor fills the picture with noise and marks which texels the mesh
 * covers; Wash then lowers alpha and clears those marks. Texels are stored row by row from the
 * top, while places have y pointing up, so PlaceOf and Wash both flip the vertical axis.
 */
#include "game/minigames/cleaning/DirtLayer.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

#include "engine/assets/Mesh.h"
#include "engine/assets/Texture.h"
#include "engine/core/Random.h"

namespace {

/// Thick, lit clods over a thin film, through which the toy can just be guessed.
Rgba8 MudAt(Vec2 place) {
    constexpr Color kFilm = Color::Hex(0xA9744F, 0.72f);
    constexpr Color kClod = Color::Hex(0x7D4E36, 0.98f);
    constexpr Color kLit = Color::Hex(0xB9855C, 0.98f);
    const float height = glm::simplex(place * 2.1f);
    // Compares the height with that of a point up and to the left. Where that point is lower the
    // slope is positive and the clod is lit, as if from the upper left.
    const float slope = height - glm::simplex((place + Vec2(-0.025f, 0.04f)) * 2.1f);
    const Color clod = Lerp(kClod, kLit, 0.2f + slope * 1.6f);
    // The film gives way to clods between heights -0.12 and 0.02, so a height of -0.05 is an even
    // mix.
    return Rgba8::From(Lerp(kFilm, clod, InverseLerp(-0.12f, 0.02f, height)));
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

DirtLayer::DirtLayer(const Mesh& mesh)
    : _area{mesh.LocalBounds().min, mesh.LocalBounds().max},
      _texture(std::make_shared<Texture>(kSize, kSize)),
      _dirty(kSize * kSize) {
    const Vec2 shift = Random::InsideUnitCircle() * 50.0f;
    const std::span<Rgba8> pixels = _texture->EditPixels();
    for (int index = 0; index < kSize * kSize; ++index)
        pixels[index] = MudAt(PlaceOf(index % kSize, index / kSize) + shift);

    const int backCount = MarkSurface(mesh);
    // Back texels are in both counts but are never washed: with 8000 in front and 8000 behind, a
    // clean front leaves a ratio of 0.5. The minimum of 1 keeps Ratio from dividing by zero.
    _surfaceCount = _dirtyCount = std::max<int>(std::ranges::count(_dirty, true) + backCount, 1);
}

void DirtLayer::Wash(Vec2 center, float radius) {
    constexpr std::uint8_t kCountsAsClean = 60;
    const auto texel = [&](Vec2 place) {
        const Vec2 share = glm::clamp((place - _area.min) / _area.Size(), 0.0f, 1.0f);
        return glm::ivec2(Vec2(share.x, 1 - share.y) * (kSize - 1.0f));
    };
    // Row 0 is the top, so the first corner adds the radius to y. Clamping in texel keeps both
    // corners inside the picture.
    const glm::ivec2 first = texel(center + Vec2(-radius, radius));
    const glm::ivec2 last = texel(center + Vec2(radius, -radius));

    const std::span<Rgba8> pixels = _texture->EditPixels();
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const int index = y * kSize + x;
            // For a radius of 0.3, mud is gone up to 0.21 from the centre and untouched at 0.3,
            // with a soft edge between.
            const float left = InverseLerp(0.7f * radius, radius, glm::distance(PlaceOf(x, y), center));
            // Taking the minimum keeps a later, weaker pass from bringing mud back.
            pixels[index].a = std::min(pixels[index].a, Rgba8::ToByte(left));
            // The mark is cleared once per texel, so washing the same spot again does not lower
            // the count twice.
            if (!_dirty[index] || pixels[index].a > kCountsAsClean) continue;
            _dirty[index] = false;
            --_dirtyCount;
        }
    }
}

Vec2 DirtLayer::FirstDirtyPlace() const {
    // With nothing dirty the index is 25600, which gives row 160 and a place just below the area.
    const auto index = static_cast<int>(std::ranges::find(_dirty, true) - _dirty.begin());
    return PlaceOf(index % kSize, index / kSize);
}

int DirtLayer::MarkSurface(const Mesh& mesh) {
    const auto corner = [&](std::size_t index) {
        return mesh.Vertices()[mesh.Indices()[index]].uv * static_cast<float>(kSize);
    };
    std::vector<bool> back(kSize * kSize);
    for (std::size_t index = 0; index + 2 < mesh.Indices().size(); index += 3) {
        Vec2 a = corner(index), b = corner(index + 1), c = corner(index + 2);
        // Seen from the front, the faces that turn away from the player wind the other way.
        const bool facesAway = Cross(b - a, c - a) < 0;
        // Swapping two corners makes the winding positive, so the same inside test serves both
        // sides.
        if (facesAway) std::swap(b, c);
        std::vector<bool>& side = facesAway ? back : _dirty;
        const glm::ivec2 low = glm::max(glm::min(a, glm::min(b, c)), 0.0f);
        const glm::ivec2 high = glm::min(glm::max(a, glm::max(b, c)), kSize - 1.0f);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 point{x + 0.5f, y + 0.5f};
                // The three products add up to twice the triangle's area, so the strict first test
                // leaves out triangles without any.
                if (Cross(b - a, point - a) > 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0) {
                    side[y * kSize + x] = true;
                }
            }
        }
    }
    return static_cast<int>(std::ranges::count(back, true));
}

Vec2 DirtLayer::PlaceOf(int x, int y) const {
    return _area.min + _area.Size() * Vec2((x + 0.5f) / kSize, 1 - (y + 0.5f) / kSize);
}
