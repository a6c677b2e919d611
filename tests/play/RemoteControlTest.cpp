/*
 * Drives the game through text commands and reads the JSON replies. The `state` reply is the
 * yardstick: it must be the same before and after refused commands, and its hash must depend on
 * nothing but the seed and the script.
 */
#include "app/remote/RemoteControl.h"

#include "engine/core/Json.h"
#include "play/PlayTest.h"

namespace {

class RemoteControlTest : public PlayTest {
protected:
    static Json Ask(RemoteControl& control, const std::string& line) {
        return ParseJson(control.Execute(line)).value();
    }
};

TEST_F(RemoteControlTest, ABadCommandIsRefusedAndChangesNothing) {
    Launch();
    RemoteControl control(*game, 1);
    const Json before = Ask(control, "state");
    // The list mixes unknown words, missing, surplus and out-of-range arguments, and bytes that
    // are not valid UTF-8. Each must still get a well-formed reply with an error text.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap 5", "tap Nothing", "play 0",
                             "play 1 nicely", "drag 1 2 3 4", "network maybe", "bench 1.5", "\xFF\xFE"}) {
        const Json answer = Ask(control, line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"], "") << line;
    }
    EXPECT_EQ(Ask(control, "state"), before);
}

TEST_F(RemoteControlTest, TheSameSeedAndScriptGiveTheSameHash) {
    const auto hashOfRun = [&](std::uint64_t seed) {
        // A new folder and a reset clock keep one run from leaking into the next. The hash is read
        // before `Quit`, and `Quit` comes before `save` leaves scope.
        const TemporaryFolder save;
        options = {.dataDir = save.Path(), .seed = seed};
        clock = SimulatedClock();
        Launch();
        RemoteControl control(*game, seed);
        for (const char* line : {"play 2", "monkey 20"}) EXPECT_EQ(Ask(control, line)["ok"], true) << line;
        const std::string hash = Ask(control, "state")["hash"];
        Quit();
        return hash;
    };
    const std::string first = hashOfRun(7);
    EXPECT_EQ(hashOfRun(7), first);
    EXPECT_NE(hashOfRun(8), first);
}

}  // namespace
