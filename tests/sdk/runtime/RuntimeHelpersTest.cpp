/*
 * Checks the SDK's small helpers: the tagged logger, the dictionary's JSON form, the readers of
 * time stamps and ad format names, and the haptics switch. The logger and haptics tests need a run
 * and its device; the others are plain conversions.
 */
#include "engine/core/Log.h"
#include "sdk/runtime/AdFormat.h"
#include "sdk/runtime/DateTimeExtensions.h"
#include "sdk/runtime/SerializableDictionaryJson.h"
#include "sdk/runtime/ZorbLog.h"
#include "sdk/runtime/ZorbVibrationController.h"
#include "support/RuntimeTest.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

using RuntimeHelpersTest = RuntimeTest;

TEST_F(RuntimeHelpersTest, TheLoggerWritesFromItsLevelUpAndOnlyInDebugMode) {
    std::vector<std::pair<LogType, std::string>> lines;
    // This limits printing only; the subscriber below still receives Info, Warning and Error
    // lines.
    Log::SetLeastPrinted(LogType::Exception);
    Log::Written().Subscribe(Owner::Run(),
                             [&](LogType type, const std::string& line) { lines.emplace_back(type, line); });
    const ZorbLog log{"Shop", DebugLevels::Info};
    log.Error("silent");

    ZorbLog::SetDebugModeOn(true);
    log.Debug("below its level");
    log.Info("Opened");
    log.Error("Failed", "Buy");
    // A level of None does not silence a logger: this Debug line comes out, as a Warning.
    ZorbLog{"", DebugLevels::None}.Debug("bare");
    EXPECT_THAT(lines, ElementsAre(Pair(LogType::Info, "[Shop] : Opened"), Pair(LogType::Error, "[Shop] [Buy]: Failed"),
                                   Pair(LogType::Warning, "[DEBUG] : bare")));
}

TEST(SerializableDictionaryTest, IsStoredAsTwoParallelArrays) {
    using Table = SerializableDictionary<std::string, int>;
    // Pairs keep the order they were added in, "b" before "a", and the two arrays match by
    // position.
    const std::string stored = R"({"m_keys":["b","a"],"m_values":[1,2]})";
    EXPECT_EQ(WriteJson(Table{{"b", 1}, {"a", 2}}), stored);
    EXPECT_EQ(WriteJson(Table{}), R"({"m_keys":[],"m_values":[]})");

    // A repeated key keeps its last value. Arrays of unequal length, a missing array or text that
    // is no object give an empty table instead of an error.
    const std::pair<std::string, Table> cases[] = {
        {stored, {{"b", 1}, {"a", 2}}},
        {R"({"m_keys":["a","a"],"m_values":[1,2]})", {{"a", 2}}},
        {R"({"m_keys":["a","b"],"m_values":[1]})", {}},
        {R"({"m_keys":["a"]})", {}},
        {"7", {}},
    };
    for (const auto& [text, table] : cases) EXPECT_EQ(ParseJson(text)->get<Table>(), table) << text;
}

TEST(RuntimeExtensionsTest, ReadTimeStampsAndAdUnits) {
    // The argument's type picks the unit: a 64-bit count is in milliseconds, so 1000 is one
    // second, while a plain int is in seconds. Zero and the negative value give the minimum date,
    // not one at or before the epoch.
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(std::int64_t{0}), DateTime::Min());
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(-5), DateTime::Min());
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(std::int64_t{1000}), DateTime::UnixEpoch().AddSeconds(1));
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(2'000'000'000), DateTime::UnixEpoch().AddSeconds(2e9));

    EXPECT_EQ(AdFormatExtensions::ToAdFormat("rewarded_video"), AdFormat::RewardedVideo);
    EXPECT_EQ(AdFormatExtensions::ToAdFormat("rewarded_interstitial"), AdFormat::Interstitial);
    EXPECT_EQ(AdFormatExtensions::ToAdFormat("Banner"), AdFormat::None);
}

TEST_F(RuntimeHelpersTest, HapticsFollowTheStoredSwitch) {
    const Haptics& motor = platform.device.GetHaptics();
    ZorbVibrationController::StartSoftHaptic();
    EXPECT_EQ(motor.Playing(), HapticPreset::SoftImpact);

    ZorbVibrationController::SetVibrationEnabled(false);
    // A new run over the same save shows that the switch was stored. The motor belongs to the
    // platform, which outlives the run, so the reference stays valid and still reports the earlier
    // preset.
    Restart();
    ZorbVibrationController::StartHeavyHaptic();
    EXPECT_EQ(motor.Playing(), HapticPreset::SoftImpact);

    ZorbVibrationController::SetHapticsActive(true);
    ZorbVibrationController::StartHeavyHaptic();
    EXPECT_EQ(motor.Playing(), HapticPreset::HeavyImpact);
}

}  // namespace
