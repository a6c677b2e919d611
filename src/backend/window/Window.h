#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "backend/render/Renderer.h"
#include "backend/window/GlSurface.h"

/// The game's window. It shows the current run, letterboxed, and tells it of pointer, keys, focus and closing.
class Window {
public:
    /// Throws one plain line when there is no display or no GL ES 3.0.
    explicit Window(const std::string& title) : _surface(GlSurface::Kind::OnScreen, title) {}

    /// Call before each frame.
    void PumpEvents();
    /// Draws and shows the frame, then waits as long as the run's Display asks. Minimised, it only waits; without the
    /// focus, it waits for a few frames' time. Either wait ends as soon as the player acts or the window comes back.
    void Present();

private:
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    Vec2 ToScreen(int x, int y) const;
    void ReleasePointer(Vec2 position);
    void KeepPace(int framesPerSecond);
    /// Waits until the next frame is due at that rate, or until an event other than the pointer's passing comes.
    void Doze(int framesPerSecond);

    GlSurface _surface;
    std::optional<Renderer> _renderer;  ///< Made with the first frame, since its shaders are the run's assets.
    std::optional<bool> _vsync;
    std::chrono::steady_clock::time_point _nextFrame;
    bool _pointerHeld = false;
    bool _minimized = false;
};
