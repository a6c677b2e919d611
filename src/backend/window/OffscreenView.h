#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/render/Renderer.h"
#include "backend/window/GlSurface.h"
#include "engine/assets/Rgba8.h"

/// Draws the current run with no window and no display, for screenshots and measurements. Make it inside a run.
class OffscreenView {
public:
    static constexpr glm::ivec2 kSize{540, 960};

    /// Takes the tier that a window would, unless given one. Throws one plain line when there is no GL ES 3.0.
    explicit OffscreenView(std::optional<RenderTier> tier = {});

    /// Returns when the picture is finished.
    DrawStats Draw();
    /// Draws a frame and gives its pixels, row by row from the top.
    std::vector<Rgba8> Capture();
    /// Draws a frame into a file. Throws when that can't be written.
    void SavePng(const std::string& path);

private:
    GlSurface _surface{GlSurface::Kind::Offscreen, ""};
    Renderer _renderer;
};
