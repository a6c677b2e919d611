#include "game/data/GameConfig.h"
#include "game/meta/BarvonneEconomyController.h"
#include "support/ServiceTest.h"

namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using EconomyTest = ServiceTest;

TEST_F(EconomyTest, EarningsAndPricesFollowTheLevelAndNeverWrap) {
    const BarvonneEconomyController economy;
    const std::array<int, 3> rows[] = {{1, 201, 85}, {2, 329, 194}, {5, 701, 508}, {10, 1306, 1020}, {20, 2889, 2360}};
    for (const auto& [level, coins, upgrade] : rows) {
        EXPECT_EQ(economy.GetLevelCoinEarn(level), coins);
        EXPECT_EQ(static_cast<int>(economy.GetUpgradePrice(level)), upgrade);
    }
    for (const int level : {1000, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(economy.GetLevelCoinEarn(level), std::numeric_limits<int>::max());
    }
    EXPECT_EQ(economy.GetItemPrice(ItemRank::Gold, 2), 10'000);
    EXPECT_EQ(economy.GetLeaderboardScore(201, 0.5f), 226.125f);
}

TEST_F(EconomyTest, AShortPriceTableLacksItsTopRanksAndAMalformedOneIsRefused) {
    SetRemoteSettings(R"({"tierPrices":"1, 2,3,4,5,6"})");
    StartGameMaster();
    const BarvonneEconomyController economy;
    EXPECT_EQ(economy.GetItemPrice(ItemRank::Silver, 1), 4);
    EXPECT_THAT([&] { economy.GetItemPrice(ItemRank::Gold, 1); },
                ThrowsMessage<std::out_of_range>(StrEq("Gold1 does not found in item prices dictionary")));

    for (const std::string table : {"1,2", "1,2,x", ""}) {
        Restart();
        SetRemoteSettings(R"({"tierPrices":")" + table + R"("})");
        StartGameMaster();
        EXPECT_THROW(BarvonneEconomyController(), std::invalid_argument) << table;
    }
}

TEST_F(EconomyTest, StarRatiosAreWholePercents) {
    const auto ratios = [](const char* text) { return GameConfig::GetStarRatioData(RemoteString("", text)); };
    EXPECT_THAT(ratios("20,,40"), ElementsAre(0.2f, 0.4f));
    EXPECT_THAT(ratios(",,"), ElementsAre(0.1f, 0.1f, 0.1f));
    EXPECT_THAT(ratios("10,abc"), ElementsAre(0, 0, 0));
}

}  // namespace
