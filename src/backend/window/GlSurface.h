#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "backend/window/SdlSubsystem.h"

/// An SDL window whose GL ES 3.0 context is current.
class GlSurface {
public:
    enum class Kind {
        OnScreen,   ///< Portrait, and sized to fit the display.
        Offscreen,  ///< Needs no display, and is good only for its context.
    };

    /// Throws one plain line when there is no display or no such context.
    GlSurface(Kind kind, const std::string& title);

    SDL_Window* Handle() const { return _window.get(); }
    /// In the units of pointer events, which on a dense display are larger than pixels.
    glm::ivec2 SizeInPoints() const;
    glm::ivec2 SizeInPixels() const;

private:
    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};
