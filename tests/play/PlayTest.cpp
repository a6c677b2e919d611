/*
 * Runs the whole game inside a test, over a temporary folder. Each launch goes through Start,
 * which quits the running game, builds a new one from the options and runs until a level is
 * loaded. Folder, options and clock outlive each game, so Restart finds the same save and
 * settings.
 */
#include "play/PlayTest.h"

#include "engine/core/Json.h"
#include "engine/scene/Time.h"
#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/flow/InGameController.h"
#include "game/props/ResourcesController.h"
#include "local/service/GameMasterService.h"

namespace {

// Keys in the changes win over those in the settings. Both texts must parse, or value() throws.
std::string Overlaid(const std::string& settings, const std::string& changes) {
    Json merged = ParseJson(settings).value();
    merged.update(ParseJson(changes).value());
    return WriteJson(merged);
}

}  // namespace

// Reading the folder's path here relies on folder being declared before options.
PlayTest::PlayTest() : options{.dataDir = folder.Path(), .seed = 1} {}

PlayTest::~PlayTest() {
    Quit();
}

void PlayTest::Launch(const std::string& settingChanges, const Action& prepare) {
    options.settings = Overlaid(GameMasterService::ReadSettings(), settingChanges);
    Start(prepare);
}

void PlayTest::LaunchInLevel(const std::string& level, const std::string& settingChanges, const Action& prepare) {
    // The test's changes go over this default, so a test can switch the room on again.
    const std::string changes = Overlaid(R"({"metaGameEnabled":false})", settingChanges);
    options.settings = Overlaid(GameMasterService::ReadSettings(), changes);
    // Capturing by reference works because Start does not return before its wait for a level has
    // ended.
    Start([&] {
        // As the tutorial leaves a player, once the first launch has set them up.
        GameController::DoAfterInitialized(Owner::Run(), [&] {
            // A save that is past the tutorial keeps its level and props.
            if (!PlayerData::TutorialPlayed()) {
                PlayerData::SetPlayerLevel(2);
                PlayerData::SetPlayerProps(ResourcesController::Instance()->GetNewPlayerPropData());
            }
            PlayerData::SetTutorialPlayed(true);
            InGameController::Instance()->ForcedLevelName = level;
            if (prepare) prepare();
        });
    });
}

void PlayTest::Quit() {
    if (!game) return;
    Runtime::Current().Quit();
    // Read after quitting, so errors raised while shutting down count too.
    EXPECT_EQ(Runtime::Current().Counters().uncaughtErrors, 0) << "uncaught errors";
    // The driver was built on the game, so it goes first.
    driver.reset();
    game.reset();
}

void PlayTest::ForgetSave() {
    Quit();
    std::filesystem::remove_all(folder.Path());
}

void PlayTest::Restart() {
    Start({});
}

std::vector<Bot::Result> PlayTest::Play(int levels, Offers offers) {
    return Bot(*driver, offers).Play(levels);
}

bool PlayTest::PlayUntil(const std::function<bool()>& condition, Offers offers, float seconds) {
    Bot bot(*driver, offers);
    // The condition is asked before the deadline, so one met by the last act still counts, even if
    // that act ran late.
    for (const double deadline = Time::Real() + seconds; !condition(); bot.Act()) {
        if (Time::Real() > deadline) return false;
    }
    return true;
}

void PlayTest::Press(std::string_view name) {
    // The result can be ignored, as the tap below fails if the target never came.
    driver->WaitUntil([&] { return driver->FindTarget(name).has_value(); });
    driver->Wait(0.4f);  // It may still be flying in.
    if (!driver->Tap(name)) ADD_FAILURE() << "\"" << name << "\" cannot be pressed";
}

bool PlayTest::Shows(std::string_view text) const {
    return std::ranges::count(driver->Texts(), text) > 0;
}

void PlayTest::Start(const Action& prepare) {
    Quit();
    game = std::make_unique<Game>(options, clock, *audio);
    driver.emplace(*game);
    if (prepare) prepare();
    EXPECT_TRUE(driver->WaitUntil([&] { return !driver->Level().empty(); })) << "no level was loaded";
    driver->Wait(0.5f);
    if (Shows("Welcome!")) Press("Accept");  // The consent form of a first launch.
}
