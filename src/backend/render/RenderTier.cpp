/*
 * Looks for the name of a known software rasteriser in the driver's description; a null
 * description counts as none and gets the full tier.
 */
#include "backend/render/RenderTier.h"

#include <GLES3/gl3.h>

#include <string_view>

RenderTier RenderTier::OfDriver() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        if (name && std::string_view(name).find(software) != std::string_view::npos) return Cheap();
    }
    return Full();
}
