#include <fmt/format.h>

#include <iostream>

#include "QuitSignals.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/TemporaryFolder.h"
#include "app/remote/RemoteControl.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/SystemClock.h"
#include "engine/scene/Runtime.h"

namespace {

namespace fs = std::filesystem;

/// A new save starts on a fixed day, so that runs repeat. A used one goes on from where its simulated time stopped, or
/// from the real time when that is not known.
SimulatedClock ResumeClock(const fs::path& dataDir, const fs::path& clockFile) {
    const bool isSaveUsed = fs::exists(dataDir / Game::kSaveFile);
    if (fs::exists(clockFile)) {
        if (const std::optional<std::int64_t> ticks = ParseLong(Files::TryRead(clockFile).value_or(""))) {
            return SimulatedClock(DateTime(*ticks));
        }
        std::cerr << fmt::format("drive: {} holds no time, so the clock starts from {}\n", clockFile.string(),
                                 isSaveUsed ? "the real time" : "the first day of a new save");
    }
    return isSaveUsed ? SimulatedClock(SystemClock().UtcNow()) : SimulatedClock();
}

/// So that the next drive on this save goes on from here. Stdout is for answers alone.
void KeepClock(const fs::path& clockFile, const Clock& clock) {
    try {
        Files::Write(clockFile, ToText(clock.UtcNow().Ticks()));
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << ", so the next drive on this save may not go on from this time\n";
    }
}

void Drive(Options options) {
    QuitSignals input;
    std::optional<TemporaryFolder> scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.emplace().Path();
    const fs::path clockFile = options.dataDir / "drive-clock";

    SimulatedClock clock = ResumeClock(options.dataDir, clockFile);
    AudioOutput silence;
    Game game(options, clock, silence);
    RemoteControl control(game, game.Seed());
    while (const std::optional<std::string> line = input.ReadLine()) {
        const std::string answer = control.Execute(*line);
        KeepClock(clockFile, clock);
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
