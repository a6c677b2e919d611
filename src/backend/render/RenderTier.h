#pragma once

/// How much work a frame may be on the graphics driver at hand.
struct RenderTier {
    int shadowMapSize = 0;
    int shadowRings = 0;  ///< Of four taps, where a shadow has its edge.
    int mostRows = 0;     ///< Of pixels drawn; a larger window shows them stretched.
    int atlasSide = 0;    ///< Texels of the interface's atlas.

    /// The cheap tier for a software rasteriser, otherwise the full one. Needs a current context.
    static RenderTier OfDriver();
    static constexpr RenderTier Full() {
        return {.shadowMapSize = 1024, .shadowRings = 5, .mostRows = 2880, .atlasSide = 2048};
    }
    static constexpr RenderTier Cheap() {
        return {.shadowMapSize = 512, .shadowRings = 3, .mostRows = 1080, .atlasSide = 1536};
    }
};
