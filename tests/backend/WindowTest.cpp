/*
 * Feeds SDL events to an offscreen Window and checks what the engine makes of them. Send queues an
 * event, has the window pump it, and steps the frames before it returns, so a test can read Input
 * and runtime directly afterwards.
 */
#include "backend/window/Window.h"

#include "engine/platform/Input.h"
#include "support/RuntimeTest.h"

namespace {

/// A window that no display shows, twice as wide as the picture in it.
class WindowTest : public RuntimeTest {
protected:
    WindowTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        _window.emplace("Test");
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 540, 480);
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        _window->PumpEvents();
        StepFrames();
        _window->Present();
    }
    void Press(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}});
    }
    void Tell(Uint8 news) { Send({.window = {.type = SDL_WINDOWEVENT, .event = news}}); }

private:
    std::optional<Window> _window;
};

TEST_F(WindowTest, OnlyALeftPressInsideThePictureIsThePointerAndLosingFocusLetsItGo) {
    Press(50, 100);
    Press(300, 100, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(Input::IsPointerHeld());

    Press(135, 0);
    EXPECT_TRUE(Input::WasPointerPressed());
    // The picture is 270 of the 540 pixels wide and starts at 135. One window pixel is 4 screen
    // units, so the middle of its top left pixel is 2 from the left and 2 below 1920.
    EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(2, 1918)), 0.01f);

    // No button release is sent; losing focus alone has to end the press.
    Tell(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(Input::WasPointerReleased());
    EXPECT_FALSE(runtime->IsFocused());
}

TEST_F(WindowTest, MinimisingPausesAndClosingAsksToQuit) {
    Tell(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(runtime->IsPaused());
    Tell(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(runtime->IsPaused());
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(runtime->IsQuitRequested());
}

}  // namespace
