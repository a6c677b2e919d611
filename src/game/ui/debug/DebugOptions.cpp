/*
 * Builds the rows of the debug panel, each an action or a number with a getter and a setter. Rows
 * hold no values of their own: they read and write game state, or the fields here that serve as
 * input for an action. Such an action uses the fields, sets them back to zero and raises
 * PropertyChanged under the row's name, so that the panel can show the change. The name raised
 * must therefore match the name the row was given.
 */
#include "game/ui/debug/DebugOptions.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Runtime.h"
#include "game/data/PlayerData.h"
#include "game/flow/InGameController.h"
#include "game/leaderboard/LeaderboardControllerUlmar.h"
#include "game/trading/BarvonneLevelBehaviour.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/analytics/ZorbAnalyticsController.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmConfig.h"
#include "sdk/gamemaster/ZorbGmControllerBase.h"
#include "sdk/gamemaster/ZorbGmReporting.h"
#include "sdk/runtime/ZorbRateUsController.h"

namespace {

// Lets the panel work in doubles whatever the value's own type, which is taken from what the
// getter returns. Going back, a whole-number type drops the fraction, so 2.9 is set as 2. The
// maximum of 2e9 still fits a signed 32-bit integer, which ends at 2,147,483,647; a bool ranges
// from 0 to 1.
template <class Get, class Set>
DebugOption Number(std::string name, Get get, Set set, double increment = 1, double minimum = 0) {
    using Value = decltype(get());
    return {.name = std::move(name),
            .get = [=] { return static_cast<double>(get()); },
            .set = [=](double value) { set(static_cast<Value>(value)); },
            .increment = increment,
            .minimum = minimum,
            .maximum = std::is_same_v<Value, bool> ? 1 : 2e9};
}

template <class Value>
DebugOption Field(std::string name, Value& field, double increment = 1) {
    // The row keeps a reference to the field, so it must not outlive the object that holds it. The
    // getter returns a copy, which gives Number a plain value type to work with.
    return Number(
        std::move(name), [&field] { return field; }, [&field](Value value) { field = value; }, increment);
}

void ClearPlayerPrefs() {
    Preferences::Current().Wipe();
    Runtime::Current().RequestQuit();
}

void CompleteLevel(bool success) {
    // Between levels there is nothing to complete, and the action does nothing.
    if (const auto level = InGameController::Instance()->CurrentLevel()) level->Complete(success, 0);
}

void GetAdsID() {
    Log::Info("GetAdsID");
    // On a device that gives no identifier, just the first line is logged.
    if (const auto id = Platform::Current().device.AdvertisingId()) Log::Info("GetAdsID: " + *id);
}

}  // namespace

DebugOptions& DebugOptions::Current() {
    return Slot<DebugOptions>();
}

std::vector<DebugOption> DebugOptions::All() {
    // Rows appear in the order they are added, so moving a call moves its whole group.
    std::vector<DebugOption> options;
    AddPlayerOptions(options);
    AddProfitOptions(options);
    AddAdOptions(options);
    AddLeaderboardOptions(options);
    AddServiceOptions(options);
    options.push_back({"ThrowException", [] { throw std::runtime_error("Test Exception"); }});
    options.push_back({"ClearPlayerPrefs", ClearPlayerPrefs});
    return options;
}

void DebugOptions::AddPlayerOptions(std::vector<DebugOption>& options) {
    options.push_back({"Success", [] { CompleteLevel(true); }});
    options.push_back({"Lose", [] { CompleteLevel(false); }});
    options.push_back(Number("Level", PlayerData::PlayerLevel, PlayerData::SetPlayerLevel, 1, 1));
    options.push_back(Number("Coin", PlayerData::CurrencyAmount, PlayerData::SetCurrencyAmount, 1000));
    options.push_back(Field("SkinUnlocked", _skinUnlocked));
}

void DebugOptions::AddProfitOptions(std::vector<DebugOption>& options) {
    options.push_back(Field("PlayerValue", _playerValue));
    options.push_back(Field("OpponentValue", _opponentValue));
    options.push_back({"CalculateProfit", [this] { CalculateProfit(); }});
    // Clears the calculator and announces a profit of 0, but leaves the two values typed in as
    // they are.
    options.push_back({"ResetProfitValues", [this] {
                           _calculator.Reset();
                           BarvonneLevelBehaviour::FireProfitUpdate(0);
                       }});
}

void DebugOptions::AddAdOptions(std::vector<DebugOption>& options) {
    // The returned action copies the parameters but keeps only a pointer to the name, so the name
    // must be a literal or live as long as the row.
    const auto report = [](const char* name, EventParameters parameters) {
        return [=] { ZorbAnalyticsController::Report(name, {}, parameters); };
    };
    options.push_back({"SendStringAndInt", report("TestReport1", {{"testkey1", "testvalue1"}, {"testkey2", 33}})});
    options.push_back({"SendString", report("TestReport2", {{"testkey1", "testvalue1"}, {"testkey2", "testvalue2"}})});
    options.push_back({"StartRewarded", [this] { StartRewarded(); }});
    options.push_back({"StartInterstitial", [] { ZorbAdController::Instance()->StartInterstitial(); }});
    options.push_back({"ShowRateUs", [] { ZorbRateUsController::ShowRateUs(); }});
    options.push_back({"GetAdsID", GetAdsID});
}

void DebugOptions::AddLeaderboardOptions(std::vector<DebugOption>& options) {
    const auto increaseScore = [this] {
        // Sends the score and zeroes it in one step. Three steps of 100 send 300, and a second
        // press without new steps sends 0.
        LeaderboardControllerUlmar::Instance()->IncreaseScore(std::exchange(_score, 0));
        PropertyChanged.Raise("Score");
    };
    options.push_back(Field("Score", _score, 100));
    options.push_back({"IncreaseScore", increaseScore});
    // The Score row stops at 2e9, so the largest unsigned value, 4,294,967,295, needs an action of
    // its own.
    options.push_back(
        {"IncreaseScoreUIntMax", [] { LeaderboardControllerUlmar::Instance()->IncreaseScore(UINT32_MAX); }});
}

void DebugOptions::AddServiceOptions(std::vector<DebugOption>& options) {
    using Controller = ZorbGmControllerBase;
    const auto testId = [] { return ZorbGm::Config().AbTestId(); };
    const auto testGroup = [] { return ZorbGm::Config().AbTestGroup(); };
    options.push_back(Number("AbTestId", testId, [](int id) { ZorbGm::Config().SetAbTestId(id); }));
    options.push_back(Number("AbTestGroup", testGroup, [](int group) { ZorbGm::Config().SetAbTestGroup(group); }));
    // Both values are read when the action is pressed, so it sends whatever the two rows above
    // were last set to.
    options.push_back({"UpdateAbTest", [=, this] { UpdateAbTest(testId(), testGroup()); }});
    options.push_back({"ClearAbTest", [this] { UpdateAbTest(0, 0); }});
    options.push_back(Number("ForceCustomBuildNumberUsage", Controller::IsCustomBuildNumberUsageForced,
                             Controller::SetIsCustomBuildNumberUsageForced));
    options.push_back(
        Number("CustomBuildNumber", Controller::CustomBuildNumber, Controller::SetCustomBuildNumber, 0.1));
}

void DebugOptions::CalculateProfit() {
    const float ratio = _calculator.CalculateProfitRatio(_playerValue, _opponentValue);
    Log::Info("Ratio calculation result : " + ToText(ratio));
    // The inputs are cleared only after the ratio has been worked out from them, and each row is
    // then told separately.
    _playerValue = _opponentValue = 0;
    PropertyChanged.Raise("PlayerValue");
    PropertyChanged.Raise("OpponentValue");
    BarvonneLevelBehaviour::FireProfitUpdate(ratio);
}

void DebugOptions::StartRewarded() {
    // Drops the listener of an earlier try that never finished, or one ending would be logged
    // twice.
    ZorbAdController::AdFinished().Unsubscribe(_adFinished);
    _adFinished = ZorbAdController::AdFinished().Subscribe(this, [this](AdFormat format, AdUserResult result) {
        // Indexed by the numeric value of AdUserResult, so the texts must keep the order of that
        // enum and grow along with it.
        constexpr const char* kResults[] = {"Watched", "Aborted", "NotAvailable", "Error"};
        // Checked before unsubscribing, so that another kind of ad ending first does not use up
        // the listener.
        if (format != AdFormat::RewardedVideo) return;
        ZorbAdController::AdFinished().Unsubscribe(_adFinished);
        Log::Info(std::string("Rewarded finished with: ") + kResults[static_cast<int>(result)]);
    });
    ZorbAdController::Instance()->StartRewarded("");
}

void DebugOptions::UpdateAbTest(int id, int group) {
    ZorbGm::Reporting().UpdateAbTestAttributes(id, group, [](bool success) {
        // The preferences are wiped and the game asked to quit only once the new test has been
        // accepted. After a failure everything stays as it was and the game runs on.
        if (success) ClearPlayerPrefs();
    });
}
