#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/Game.h"
#include "app/TemporaryFolder.h"
#include "app/bot/Bot.h"
#include "app/remote/Driver.h"
#include "engine/platform/AudioOutput.h"
#include "engine/platform/Clock.h"

/// A test of the whole game, as `drive` runs it, over a fresh save. It fails on any uncaught error.
class PlayTest : public testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    /// Runs until the first level has started. The changes are a JSON object laid over the shipped remote settings.
    /// The action runs once the game is made, before its first frame.
    void Launch(const std::string& settingChanges = "{}", const Action& prepare = {});
    /// Launches past the tutorial and straight into a level, with the room off unless the changes say otherwise.
    /// The action runs once the save is loaded and before the level is.
    void LaunchInLevel(const std::string& level, const std::string& settingChanges = "{}", const Action& prepare = {});
    void Quit();
    /// Quits and empties the data folder, so that the next launch is a first one.
    void ForgetSave();
    /// Quits, and launches again over the same save with the same options.
    void Restart();

    std::vector<Bot::Result> Play(int levels, Offers offers = Offers::Decline);
    /// Lets the bot play until the condition holds, and tells whether it did in time.
    bool PlayUntil(const std::function<bool()>& condition, Offers offers = Offers::Decline, float seconds = 300);
    /// Waits for the target and taps it; the test fails if it never comes.
    void Press(std::string_view name);
    bool Shows(std::string_view text) const;

    TemporaryFolder folder;
    Options options;  ///< May be changed before a launch.
    SimulatedClock clock;
    AudioOutput silence;
    AudioOutput* audio = &silence;
    std::unique_ptr<Game> game;
    std::optional<Driver> driver;

private:
    void Start(const Action& prepare);
};
