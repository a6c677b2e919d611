#pragma once

/// How much work a frame may be on the graphics driver at hand.
struct RenderTier {
    int samples = 0;  ///< A pixel. Without any, edges are smoothed in the finished picture.
    int shadowMapSize = 0;
    int shadowTaps = 0;
    int mostRows = 0;  ///< Of pixels drawn; a larger window shows them stretched.

    /// The cheap tier for a software rasteriser, otherwise the full one. Needs a current context.
    static RenderTier OfDriver();
    static constexpr RenderTier Full() {
        return {.samples = 4, .shadowMapSize = 1024, .shadowTaps = 16, .mostRows = 2880};
    }
    static constexpr RenderTier Cheap() {
        return {.samples = 0, .shadowMapSize = 384, .shadowTaps = 4, .mostRows = 1080};
    }
};
