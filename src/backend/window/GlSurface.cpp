#include "backend/window/GlSurface.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Math.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Without its globals, the leak check would find no owner for what they hold.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif

namespace {

constexpr float kShareOfDisplay = 0.9f;
constexpr glm::ivec2 kLeastSize{180, 320};

SdlSubsystem StartVideo(GlSurface::Kind kind) {
    const bool offscreen = kind == GlSurface::Kind::Offscreen;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself, SDL would fall back on a driver that shows nothing. The player's own choice of driver still
    // holds.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    // Only a window's event loop would ever see the quit event that SDL makes of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // A failure in GLX ends the process before it can be reported.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

glm::ivec2 SizeToFitDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kScreenSize / 2.0f;
    const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay / kScreenSize;
    return glm::max(glm::ivec2(glm::round(kScreenSize * std::min(room.x, room.y))), kLeastSize);
}

}  // namespace

GlSurface::GlSurface(Kind kind, const std::string& title) : _video(StartVideo(kind)) {
    if (!_video.IsRunning()) throw std::runtime_error("There is no display to show the game on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only receives finished frames.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const bool shown = kind == Kind::OnScreen;
    const glm::ivec2 size = shown ? SizeToFitDisplay() : glm::ivec2(1);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    _window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (_window) _context.reset(SDL_GL_CreateContext(Handle()));
    if (!_context)
        throw std::runtime_error(
            fmt::format("The game needs OpenGL ES 3.0, which is not available: {}", SDL_GetError()));
    if (shown) SDL_SetWindowMinimumSize(Handle(), kLeastSize.x, kLeastSize.y);
}

glm::ivec2 GlSurface::SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(Handle(), &size.x, &size.y);
    return size;
}

glm::ivec2 GlSurface::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}
