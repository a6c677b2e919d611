/*
 * Turns SDL's events into input for the engine and shows the run's frames at a steady pace.
 * PumpEvents empties the queue into Handle, which passes pointer, keys and text to Input, and
 * focus, pause and quit to Runtime. Unless minimised, Present then draws a letterboxed frame. It
 * ends in one of two waits: KeepPace only sleeps, while Doze goes on handling events. Both count
 * from _nextFrame, the time at which the next frame is due.
 */
#include "backend/window/Window.h"

#include <thread>
#include <utility>

#include "backend/window/Letterbox.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"

namespace {

constexpr Color kBarColor = Color::Hex(0x35204F);
constexpr int kMinimizedFrameRate = 10;
constexpr int kUnfocusedFrameRate = 2;  ///< The game is paused then, and its picture barely moves.
constexpr int kLeastFrameRate = 15;
constexpr int kMostFrameRate = 240;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_a: return Key::A;
        case SDLK_d: return Key::D;
        case SDLK_k: return Key::K;
        case SDLK_l: return Key::L;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

}  // namespace

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Present() {
    // Doze handles events itself, so the one that restores the window clears _minimized there, and
    // the next call draws again.
    if (_minimized) return Doze(kMinimizedFrameRate);

    const Display& display = Platform::Current().display;
    // _vsync starts out empty, which differs from both true and false, so the first frame sets the
    // interval and later ones do so only on a change.
    if (std::exchange(_vsync, display.vsync) != display.vsync) SDL_GL_SetSwapInterval(display.vsync);
    SDL_ShowCursor(display.cursorVisible);
    if (!_renderer) _renderer.emplace(RenderTier::OfDriver());

    const Letterbox box(_surface.SizeInPixels());
    _renderer->Draw(box.size);
    // Framebuffer 0 is the window's own. The clear has to come before the copy, which covers only
    // the box and leaves the bars in this colour.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    _renderer->CopyFrameTo(box.corner, box.size);
    SDL_GL_SwapWindow(_surface.Handle());
    if (!Runtime::Current().IsFocused()) return Doze(kUnfocusedFrameRate);

    // With vsync the display sets the pace, but a driver may promise it and not wait: hence a limit just above it.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_surface.Handle()), &mode);
    // A 60 Hz display with vsync gives a limit of 62. If the refresh rate is unknown it is 0, and
    // the target decides: 5 is raised to 15, while 0 or less means the highest rate.
    const int rate = display.vsync && mode.refresh_rate > 0 ? mode.refresh_rate + 2 : display.targetFrameRate;
    KeepPace(rate > 0 ? std::clamp(rate, kLeastFrameRate, kMostFrameRate) : kMostFrameRate);
}

// SDL reports the first finger on a touch screen as the mouse too, so these events are all there is to the pointer.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Runtime::Current().RequestQuit(); break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        case SDL_MOUSEMOTION: Input::MovePointer(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN: {
            const Vec2 position = ToScreen(event.button.x, event.button.y);
            // A press on the bars is dropped and leaves _pointerHeld false, so its release is
            // dropped as well.
            if (event.button.button != SDL_BUTTON_LEFT || !Rect{{0, 0}, kScreenSize}.Contains(position)) break;
            _pointerHeld = true;
            Input::PressPointer(position);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) ReleasePointer(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN: {
            const std::optional<Key> key = KeyOf(event.key.keysym.sym);
            // A key held down counts once, except Backspace, which goes on deleting.
            if (key && (!event.key.repeat || key == Key::Backspace)) Input::PressKey(*key);
            break;
        }
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    Runtime& runtime = Runtime::Current();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ReleasePointer(Input::PointerPosition());  // The real release may go to another window.
            runtime.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _minimized = true;
            runtime.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            _minimized = false;
            runtime.SetPaused(false);
            break;
    }
}

// Mouse positions come in points, not pixels, so this box is built from the size in points, unlike
// the one in Present. The half moves the position to the middle of its point.
Vec2 Window::ToScreen(int x, int y) const {
    return Letterbox(_surface.SizeInPoints()).ToScreen(Vec2(x, y) + 0.5f);
}

// Passes a release on only if a press went before it. Once a lost focus has released the pointer,
// the real release finds _pointerHeld false and does nothing.
void Window::ReleasePointer(Vec2 position) {
    if (std::exchange(_pointerHeld, false)) Input::ReleasePointer(position);
}

void Window::Doze(int framesPerSecond) {
    using namespace std::chrono;
    // When a frame is late by more than a period, the present time wins, so missed frames are not
    // made up in a burst.
    _nextFrame = std::max(_nextFrame + 1'000'000'000ns / framesPerSecond, steady_clock::now());
    for (SDL_Event event;;) {
        // Rounded up, so that 0.3 ms left waits 1 ms instead of counting as 0 and ending early.
        const auto left = ceil<milliseconds>(_nextFrame - steady_clock::now()).count();
        if (left <= 0 || !SDL_WaitEventTimeout(&event, static_cast<int>(left))) return;
        Handle(event);
        // The pointer passing over the window is no reason to draw; a press, a key or the focus coming back is.
        if (event.type != SDL_MOUSEMOTION) {
            // The wait was cut short, so the next period counts from now and not from the time
            // that was due.
            _nextFrame = steady_clock::now();
            return;
        }
    }
}

void Window::KeepPace(int framesPerSecond) {
    using namespace std::chrono_literals;
    _nextFrame = std::max(_nextFrame + 1'000'000'000ns / framesPerSecond, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
}
