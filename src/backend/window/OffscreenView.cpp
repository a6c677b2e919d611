/*
 * Renders frames of a fixed size out of view, for their statistics or as pixels and PNG files.
 * Capture, and so SavePng, draws a new frame by itself.
 */
#include "backend/window/OffscreenView.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

OffscreenView::OffscreenView(std::optional<RenderTier> tier) : _renderer(tier.value_or(RenderTier::OfDriver())) {}

DrawStats OffscreenView::Draw() {
    const DrawStats stats = _renderer.Draw(kSize);
    // Returns only once the GPU has finished the frame.
    glFinish();
    return stats;
}

std::vector<Rgba8> OffscreenView::Capture() {
    _renderer.Draw(kSize);
    const RenderTarget shown({.size = kSize});
    shown.Bind();
    _renderer.CopyFrameTo({0, kSize.y}, {kSize.x, -kSize.y});  // GL's rows run upwards.
    // glReadPixels reads whichever framebuffer is bound, so the target is bound again after the
    // copy.
    shown.Bind();

    std::vector<Rgba8> pixels(kSize.x * kSize.y);
    glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Alpha left over from blending would make the saved picture see-through.
    for (Rgba8& pixel : pixels) pixel.a = 255;
    return pixels;
}

void OffscreenView::SavePng(const std::string& path) {
    std::vector<Rgba8> pixels = Capture();
    // The surface borrows the pixels, so the vector must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSize.x, kSize.y, 32, kSize.x * sizeof(Rgba8),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Could not write {}: {}", path, SDL_GetError()));
    }
}
