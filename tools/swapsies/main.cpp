/*
 * Plays the game in a window: Play sets up window, sound and clock, builds the game on them, then
 * handles events, steps the runtime and presents once a frame until a quit is requested.
 */
#include <chrono>
#include <iostream>

#include "app/Game.h"
#include "app/Options.h"
#include "backend/audio/SdlAudio.h"
#include "backend/window/Window.h"
#include "engine/platform/SystemClock.h"
#include "engine/scene/Runtime.h"

namespace {

void Play(Options options) {
    if (options.dataDir.empty()) options.dataDir = Options::UserDataDir();

    Window window("Swapsies");
    SdlAudio audio;
    SystemClock clock;
    const Game game(options, clock, audio);

    Runtime& runtime = Runtime::Current();
    for (auto last = std::chrono::steady_clock::now(); !runtime.IsQuitRequested();) {
        window.PumpEvents();
        const auto now = std::chrono::steady_clock::now();
        // The exchange yields the previous frame's time and stores this one, so each step gets the
        // seconds since the last.
        runtime.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        window.Present();
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (auto options = Options::Parse(argc, argv, "Swapsies: trade toys, play with them, and get the better deal")) {
        Play(*options);
    }
} catch (const std::exception& error) {
    std::cerr << "swapsies: " << error.what() << '\n';
    return 1;
}
