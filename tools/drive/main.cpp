#include <fstream>
#include <iostream>

#include "QuitSignals.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/TemporaryFolder.h"
#include "app/remote/RemoteControl.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/SystemClock.h"
#include "engine/scene/Runtime.h"

namespace {

/// A new save starts on a fixed day, so that runs repeat. A used one goes on from where its simulated time stopped.
SimulatedClock ResumeClock(const std::filesystem::path& dataDir, const std::filesystem::path& clockFile) {
    if (std::int64_t ticks = 0; std::ifstream(clockFile) >> ticks) return SimulatedClock(DateTime(ticks));
    return std::filesystem::exists(dataDir / Game::kSaveFile) ? SimulatedClock(SystemClock().UtcNow())
                                                              : SimulatedClock();
}

void Drive(Options options) {
    QuitSignals input;
    std::optional<TemporaryFolder> scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.emplace().Path();
    const std::filesystem::path clockFile = options.dataDir / "drive-clock";

    SimulatedClock clock = ResumeClock(options.dataDir, clockFile);
    AudioOutput silence;
    Game game(options, clock, silence);
    RemoteControl control(game, game.Seed());
    while (const std::optional<std::string> line = input.ReadLine()) {
        const std::string answer = control.Execute(*line);
        std::ofstream(clockFile) << clock.UtcNow().Ticks();
        std::cout << answer << std::endl;
        if (Runtime::Current().IsQuitRequested()) break;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (auto options =
            Options::Parse(argc, argv, "Swapsies with no window: one command a line, one JSON answer each")) {
        Drive(*options);
    }
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 1;
}
