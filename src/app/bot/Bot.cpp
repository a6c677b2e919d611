/*
 * Plays levels by repeating one small act: look at the topmost screen, answer it by its own move
 * or its button names, and otherwise make the level's move. Play counts progress through the
 * game's own events, which fire while the driver runs frames. An end adds a result, and the next
 * start confirms it.
 */
#include "app/bot/Bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "app/bot/Moves.h"
#include "app/remote/Driver.h"
#include "engine/scene/Time.h"
#include "game/data/GameContentTypes.h"
#include "game/flow/InGameController.h"

namespace {

constexpr double kPatienceSeconds = 300;
constexpr int kTriesForAnOffer = 4;  // A video may never come.
constexpr float kGlance = 0.1f;

bool LeavesLevelInPlay(const std::string& panel) {
    return panel == GameContentTypes::kMainMenuPanel || panel == GameContentTypes::kInGamePanel;
}

}  // namespace

// Offers are counted afresh for each level, so the tries are forgotten when one ends.
Bot::Bot(Driver& driver, Offers offers) : _driver(driver), _offers(offers) {
    InGameController::GameEnded().Subscribe(this, [this](bool won) {
        _results.push_back({_driver.Level(), won});
        _offersTried.clear();
    });
    // A start counts only the results before it. The first start after Play has cleared them gives
    // 0, and the one after the first end gives 1, which lets Play go on to level 2.
    InGameController::GameStarted().Subscribe(this, [this] { _levelsStarted = static_cast<int>(_results.size()); });
}

std::vector<Bot::Result> Bot::Play(int levels) {
    _results.clear();
    _levelsStarted = 0;
    _driver.Up();
    _driver.SetPaused(false);
    for (int level = 1; level <= levels; ++level) {
        // The deadline is set anew for each level, so a long run does not use up the patience of
        // its later levels.
        for (const double deadline = Time::Real() + kPatienceSeconds; _levelsStarted < level; Act()) {
            if (Time::Real() < deadline) continue;
            throw std::runtime_error(
                fmt::format("level \"{}\" did not end (panel \"{}\", popup \"{}\", overlay \"{}\")", _driver.Level(),
                            _driver.Panel(), _driver.Popup(), _driver.Overlay()));
        }
    }
    return _results;
}

void Bot::Act() {
    const std::int64_t frame = Time::FrameCount();
    // An overlay hides a popup and a popup hides a panel, so the first name that is not empty is
    // the screen to answer.
    std::string screen = _driver.Overlay();
    if (screen.empty()) screen = _driver.Popup();
    if (screen.empty()) screen = _driver.Panel();

    if (!AnswerScreen(screen) && LeavesLevelInPlay(screen)) {
        if (const LevelMove move = FindLevelMove(_driver.Level())) move(_driver);
    }
    // If nothing above ran a frame, time must still pass here, or Play would spin on an unchanging
    // game.
    if (Time::FrameCount() == frame) _driver.Wait(kGlance);
}

bool Bot::AnswerScreen(const std::string& screen) {
    if (const ScreenMove move = FindScreenMove(screen); move && move(_driver, _offers)) return true;

    const std::vector<Driver::Target> targets = _driver.Targets();
    const auto press = [&](std::string_view name) {
        const auto target = std::ranges::find(targets, name, &Driver::Target::name);
        if (target == targets.end()) return false;
        _driver.Tap(target->point);
        _driver.Wait(kGlance);
        return true;
    };
    // On the main menu and in-game panels no offer is taken, as a level can be played there.
    // Elsewhere each screen gets four tries a level, after which the bot looks for a button that
    // leads on.
    const bool wantsOffer =
        _offers == Offers::Take && !LeavesLevelInPlay(screen) && _offersTried[screen] < kTriesForAnOffer;
    if (wantsOffer && press("Accept")) {
        ++_offersTried[screen];
        _driver.Wait(1);  // Declining must not overtake the video's start.
        return true;
    }
    return press("Continue") || press("Decline") || press("Close") || press("Back");
}
