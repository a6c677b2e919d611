/*
 * Decoding, layering, shrinking and encoding share one packed array of four-byte pixels, which
 * passes to and from SDL and libwebp without row padding. One helper weighs colours by their alpha
 * for shrinking, blending and the filling of clear pixels before WebP encoding. Failures in either
 * library come out as exceptions.
 */
#include "bake/picture/Picture.h"

#include <SDL_image.h>
#include <webp/encode.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership at once, so that the surface is freed even when a later step throws.
SurfacePointer Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// Sums colours by their alpha, so that what is clear adds nothing.
struct ColorSum {
    Vec4 sum{0.0f};

    void Add(Rgba8 color) { sum += Vec4(color.r, color.g, color.b, 255) * (color.a / 255.0f); }

    // The sum holds colour times alpha, so dividing by the summed alpha gives colours from 0 to 1:
    // an opaque red of 200 beside a clear pixel stays 200/255. The floor keeps an all-clear sum
    // from dividing by zero.
    Rgba8 Mean(float alpha) const {
        const Vec4 mean = sum / std::max(sum.a, 1e-6f);
        return Rgba8::From(mean.r, mean.g, mean.b, alpha);
    }
};

/// Filtering mixes the colour of clear pixels into their neighbours, so they take on the colour of what is near.
std::vector<Rgba8> WithBledEdges(const Picture& picture) {
    constexpr int kReach = 4;
    std::vector<Rgba8> bled = picture.pixels;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a > 0) continue;
            ColorSum near;
            for (int v = std::max(y - kReach, 0); v <= std::min(y + kReach, picture.height - 1); ++v) {
                for (int u = std::max(x - kReach, 0); u <= std::min(x + kReach, picture.width - 1); ++u) {
                    near.Add(picture.At(u, v));
                }
            }
            // Alpha stays 0, so only hidden colour changes.
            bled[y * picture.width + x] = near.sum.a > 0.0f ? near.Mean(0.0f) : Rgba8{.a = 0};
        }
    }
    return bled;
}

}  // namespace

Picture Picture::Filled(int width, int height, Rgba8 color) {
    return {width, height, std::vector<Rgba8>(width * height, color)};
}

Picture Picture::Decode(std::string_view bytes) {
    // The 1 makes SDL_image close the stream, whether or not it can read the picture.
    const SurfacePointer loaded = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), 1));
    if (loaded->w == 0 || loaded->h == 0) throw std::runtime_error("the picture has no width or height");
    const SurfacePointer rgba = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const auto* first = static_cast<const Rgba8*>(rgba->pixels);
    return {rgba->w, rgba->h, {first, first + rgba->w * rgba->h}};
}

Picture Picture::Shrunk(int factor) const {
    // Only whole blocks count: a width of 10 shrunk by 3 gives 3, and the last column is dropped.
    Picture small = Filled(width / factor, height / factor, {});
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            ColorSum block;
            for (int i = 0; i < factor * factor; ++i) block.Add(At(x * factor + i % factor, y * factor + i / factor));
            // Three opaque pixels among nine give an alpha of a third, in the mean colour of those
            // three alone.
            small.At(x, y) = block.Mean(block.sum.a / (255.0f * factor * factor));
        }
    }
    return small;
}

void Picture::Blend(glm::ivec2 at, Rgba8 color) {
    if (at.x < 0 || at.y < 0 || at.x >= width || at.y >= height) return;
    Rgba8& under = At(at.x, at.y);
    // The lower pixel's alpha serves as its weight for a moment: under a colour of alpha 64 it
    // counts 191, and the two sum to 255. Mean then makes it opaque again.
    under.a = static_cast<std::uint8_t>(255 - color.a);
    ColorSum both;
    both.Add(under);
    both.Add(color);
    under = both.Mean(1.0f);
}

void Picture::Draw(const Picture& other, glm::ivec2 topLeft) {
    for (int y = 0; y < other.height; ++y) {
        for (int x = 0; x < other.width; ++x) Blend(topLeft + glm::ivec2(x, y), other.At(x, y));
    }
}

std::string Picture::ToWebp(Loss loss) const {
    WebPConfig config;
    WebPPicture source;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&source)) throw std::runtime_error("libwebp does not start");
    config.lossless = loss == Loss::None;
    config.quality = loss == Loss::None ? 40 : 92;
    config.method = 3;
    // Keeps the colour under clear pixels, which the encoder may otherwise discard along with what
    // WithBledEdges filled in.
    config.exact = 1;
    config.use_sharp_yuv = 1;

    std::string bytes;
    source.use_argb = 1;
    source.width = width;
    source.height = height;
    source.custom_ptr = &bytes;
    source.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
        static_cast<std::string*>(picture->custom_ptr)->append(data, data + size);
        return 1;
    };
    const std::vector<Rgba8> bled = WithBledEdges(*this);
    const bool isEncoded = WebPPictureImportRGBA(&source, &bled.front().r, width * 4) && WebPEncode(&config, &source);
    // Comes before the throw, so that a failed encoding leaks nothing.
    WebPPictureFree(&source);
    if (!isEncoded) throw std::runtime_error("the picture cannot be encoded");
    return bytes;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const SurfacePointer surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    std::memcpy(surface->pixels, pixels.data(), pixels.size() * sizeof(Rgba8));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}
