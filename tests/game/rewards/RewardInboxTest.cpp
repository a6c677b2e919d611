#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/data/GameContentTypes.h"
#include "game/data/PlayerData.h"
#include "game/rewards/LeagueReward.h"
#include "game/rewards/NimbGmRewards.h"
#include "game/rewards/NimbRewardsController.h"
#include "game/rewards/RewardData.h"
#include "game/rewards/RewardPopupParams.h"
#include "game/rewards/RewardSender.h"
#include "scenes/screens/Screens.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/ZorbLog.h"
#include "support/LeaderboardTest.h"
#include "support/ServiceTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kInboxKey[] = "reward_unclaimedRewards";
constexpr char kReceivedKey[] = "reward_receivedRewardIds";

RewardDTO LeagueRecord(int boardId, int rank, float coins, LeaderboardMode mode = LeaderboardMode::League) {
    return {RewardSourceType::kLeaderboard, boardId, LeagueReward(mode, rank, coins).ToJson()};
}

class RewardInboxTest : public LeaderboardTest<ServiceTest> {
protected:
    void Launch() {
        Restart();
        StartGameMaster();
        AddScreens();
    }

    void AddScreens() {
        Scene::Instantiate("Screens", [](GameObject& root) {
            Screens::BuildNavigation(root);
            Screens::AddPanel(GameContentTypes::kLoadingPanel, [](GameObject& screen) { screen.Add<PanelView>(); });
            Screens::AddPopup(LeagueRewardPopupParams::kContentType,
                              [](GameObject& screen) { screen.Add<PopupView>(); });
        });
        StepFrames();
    }

    /// Launches as the game does, with the player's statistics and the leaderboard, and shows the rewards.
    void LaunchGame() {
        PlayerStats::Initialize(PlayerData::Stats());
        StartLeaderboard();
        AddScreens();
        NimbRewardsController::NotifyRewards();
    }

    /// Pays the next popup as the reward popup does, and gives its coins. No frame follows the payment.
    std::optional<float> PayNext() {
        if (!StepUntil([] { return Nav::Popup().ActiveParams() != nullptr; }, 2)) return std::nullopt;
        const RewardModel reward = dynamic_cast<LeagueRewardPopupParams&>(*Nav::Popup().ActiveParams()).Reward;
        paidId = reward.GetId();
        const float coins = reward.CustomReward->Enumerate().at(0).second;
        PlayerData::AddCurrency(RoundToInt(coins));
        NimbRewardsController::ClaimReward(reward.GetId());
        PlayerStats::SaveDirtyStats();
        Nav::Popup().CloseNow();
        return coins;
    }

    /// Claims up to this many popups, and gives the coins that each showed.
    std::vector<float> Claim(std::size_t most = 10) {
        std::vector<float> coins;
        while (coins.size() < most && StepUntil([] { return Nav::Popup().ActiveParams() != nullptr; }, 2)) {
            const RewardModel reward = dynamic_cast<LeagueRewardPopupParams&>(*Nav::Popup().ActiveParams()).Reward;
            coins.push_back(reward.CustomReward->Enumerate().at(0).second);
            NimbRewardsController::ClaimReward(reward.GetId());
            Nav::Popup().CloseNow();
        }
        return coins;
    }

    /// Tops the league and lets its hour pass, so that the next launch brings its reward.
    void TopTheLeague() {
        Restart();
        LaunchGame();
        Score(99'999);
        Restart();
        platform.clock.Advance(3600);
    }

    /// As when the service's store was damaged and set aside: it counts its players and boards from the start again.
    void ReplaceServiceStore() {
        serviceStore = KillablePreferences();
        SetRemoteSettings(R"({"leaderboardEnabled": true})");
    }

    /// Pays the league reward that the launch brings, then sees that the next launch brings none, and gives the coins.
    std::optional<float> PaidOverTwoLaunches() {
        LaunchGame();
        const std::optional<float> coins = PayNext();
        StepFrames();
        Restart();
        LaunchGame();
        EXPECT_EQ(PayNext(), std::nullopt) << "paid again";
        StepFrames();
        return coins;
    }

    /// Adds these records to every reply that can carry rewards, of the service at this address or, by default, of
    /// the one now at serviceUrl, as a proxy might, and counts those replies in offers. Each call adds a proxy in
    /// front of the last.
    void OfferInEveryReply(std::vector<Json> records, std::optional<std::string> address = std::nullopt) {
        platform.http.respond = [this, answer = platform.http.respond, records,
                                 offeredBy = address.value_or(serviceUrl)](const HttpRequest& request) {
            std::optional<HttpResponse> reply = answer(request);
            const bool carries = request.url.ends_with("/initialize") || request.url.ends_with(kRefresh);
            std::optional<Json> body = reply ? ParseJson(reply->body) : std::nullopt;
            if (!carries || !request.url.starts_with(offeredBy) || !body || !(*body)["rewards"].is_string())
                return reply;
            std::optional<Json> rewards = ParseJson((*body)["rewards"].get<std::string>());
            if (!rewards || !rewards->is_array()) return reply;
            for (const Json& record : records) rewards->push_back(record);
            (*body)["rewards"] = WriteJson(*rewards);
            reply->body = WriteJson(*body);
            ++offers;
            return reply;
        };
    }

    /// Takes every proxy of OfferInEveryReply away.
    void OfferNoMore() { platform.http.respond = serviceAnswers; }

    /// Launches and pays whatever the launch shows, and gives the coins.
    float PaidAtALaunch() {
        LaunchGame();
        float coins = 0;
        while (const std::optional<float> paid = PayNext()) coins += *paid;
        StepFrames();
        Restart();
        return coins;
    }

    /// Sees that none of the requests from this one on named a board.
    void ExpectNoneNamedABoardFrom(std::size_t first) {
        for (const HttpRequest& request : std::span(platform.http.requests).subspan(first)) {
            EXPECT_FALSE(request.url.ends_with(kRanking) || request.url.ends_with(kIncrease) ||
                         (request.url.ends_with(kRefresh) && FieldOf(request, "leaderboards") != "(absent)"))
                << request.url << " named boards";
        }
    }

    std::string paidId;  ///< Of the last reward that PayNext paid.
    int offers = 0;      ///< Replies that OfferInEveryReply added its records to.
    const std::function<std::optional<HttpResponse>(const HttpRequest&)> serviceAnswers = platform.http.respond;
};

TEST_F(RewardInboxTest, ShowsEachMergedRewardOnceAndKeepsTheUnclaimedForTheNextLaunch) {
    NimbGmRewards::PushRewardData(
        WriteJson(std::vector{LeagueRecord(1, 3, 100), LeagueRecord(2, 4, 50), LeagueRecord(1, 9, 999)}));
    NimbGmRewards::PushRewardData(
        WriteJson(std::vector{LeagueRecord(2, 4, 50), LeagueRecord(3, 3, 20), LeagueRecord(4, 1, 70)}));

    Launch();
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(1), ElementsAre(120));

    Launch();
    NimbRewardsController::NotifyRewards();
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(), ElementsAre(50, 70));
    EXPECT_EQ(platform.preferences.GetString(kInboxKey), R"({"_list":[]})");
}

TEST_F(RewardInboxTest, NotifyingLogsTheMergedListAndEachRewardAndThoseThatAreNotPendingYet) {
    Launch();
    ZorbLog::SetDebugModeOn(true);
    std::vector<std::string> lines;
    // Each as a debug line, and not at Info, Warning or Error.
    constexpr std::string_view kDebug = "[DEBUG] [NimbRewardsController] : ";
    Log::Written().Subscribe(Owner::Run(), [&](LogType, const std::string& line) {
        if (line.find("[NimbRewardsController]") == std::string::npos) return;
        lines.push_back(line.starts_with(kDebug) ? line.substr(kDebug.size()) : "not a debug line: " + line);
    });
    NimbGmRewards::PushRewardData(
        WriteJson(std::vector{LeagueRecord(1, 3, 100), LeagueRecord(2, 4, 50), LeagueRecord(5, 3, 20)}));
    const std::string first = WriteJson(LeagueRecord(1, 3, 120));
    const std::string second = WriteJson(LeagueRecord(2, 4, 50));

    NimbRewardsController::NotifyRewards();
    StepFrames();
    EXPECT_THAT(
        lines,
        ElementsAre("Begin notify: [" + first + "," + second + "]", "Request to notify with popup => reward id: 1:1",
                    "Not pending, notify reward: 1:1 => " + first, "Request to notify with popup => reward id: 1:2",
                    "Not pending, notify reward: 1:2 => " + second));

    lines.clear();
    NimbRewardsController::NotifyRewardsAsPack(NimbRewardsController::ExtractAndMergeRewards());
    EXPECT_THAT(lines, ElementsAre("Begin notify: [" + first + "," + second + "]",
                                   "Request to notify with popup => reward id: 1:1",
                                   "Request to notify with popup => reward id: 1:2"));
}

TEST_F(RewardInboxTest, ARepeatedRewardIsPaidOnceEvenWhenAKillCutsItsPaymentShort) {
    LaunchGame();
    Score(99'999);
    const int coins = PlayerData::CurrencyAmount();
    // So that only initialise replies reach the game, and each of them offers the reward.
    for (const char* path : {kRefresh, kRanking, kIncrease}) scripted[path] = HttpResponse{.status = 500};
    Restart();
    platform.clock.Advance(3600);

    LaunchGame();
    const std::optional<float> reward = PayNext();
    ASSERT_GT(reward.value_or(0), 0);
    Kill();  // Before the frame could commit the payment.
    for (int launch = 0; launch < 3; ++launch) {
        LaunchGame();
        EXPECT_EQ(PayNext(), launch == 0 ? reward : std::nullopt) << launch;
        StepFrames();
        Kill();
    }
    PlayerStats::Initialize(PlayerData::Stats());
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins + RoundToInt(*reward));
}

TEST_F(RewardInboxTest, NoRequestNamesABoardUntilTheSaveHoldsTheRewardsThatCameWithIt) {
    TopTheLeague();
    platform.preferences.refusesWrites = true;
    const std::size_t requestsBefore = platform.http.requests.size();
    LaunchGame();
    ASSERT_GT(PayNext().value_or(0), 0);
    Score(100);
    StepSeconds(3);
    ExpectNoneNamedABoardFrom(requestsBefore);
    Kill();  // As the player might, who was told that their progress is not saved.

    platform.preferences.refusesWrites = false;
    PlayerStats::Initialize(PlayerData::Stats());
    const int coins = PlayerData::CurrencyAmount();
    const std::optional<float> reward = PaidOverTwoLaunches();
    ASSERT_GT(reward.value_or(0), 0) << "lost";
    PlayerStats::Initialize(PlayerData::Stats());
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins + RoundToInt(*reward));

    // With a save that works, the requests name their boards again.
    EXPECT_THAT(RequestsTo(kRanking), testing::Not(IsEmpty()));
}

TEST_F(RewardInboxTest, ASaveThatCannotBeWrittenHoldsBackNoScoreWhileNoRewardWaitsToBeKept) {
    platform.preferences.refusesWrites = true;
    LaunchGame();
    for (int level = 1; level <= 6; ++level) {
        PlayerData::AddCurrency(10);  // As a level pays, so that the save has changes that it can't write.
        Score(100);
    }
    ASSERT_TRUE(Preferences::Current().IsFailing());
    ASSERT_THAT(RequestsTo(kIncrease), SizeIs(6));
    EXPECT_EQ(League().RankingData()->Players.at(League().GetPlayerRank() - 1).score, 600u);
}

TEST_F(RewardInboxTest, AReplyThatBringsNoNewRewardLeavesOneThatIsNotKeptWaiting) {
    platform.preferences.refusesWrites = true;
    const std::string reward = WriteJson(std::vector{LeagueRecord(1, 3, 100)});
    NimbGmRewards::PushRewardData(reward);
    for (const std::string& reply : {reward, std::string("[]")}) {
        NimbGmRewards::PushRewardData(reply);
        StepFrames();
        EXPECT_FALSE(NimbGmRewards::AreKept()) << reply;
    }
    platform.preferences.refusesWrites = false;
    StepSeconds(2);
    EXPECT_TRUE(NimbGmRewards::AreKept());
}

TEST_F(RewardInboxTest, ARewardThatComesWithARefreshDuringPlayHoldsBackTheNextRefreshUntilTheSaveHoldsIt) {
    LaunchGame();
    Score(99'999);
    const int promised = OwnLeagueRow().RankReward;
    platform.preferences.refusesWrites = true;
    EndLeaguePeriod();  // Its refresh names the boards of the ended period, and brings their reward.
    ASSERT_TRUE(NimbRewardsController::HasRewards());
    ASSERT_TRUE(Preferences::Current().IsFailing());

    // The next hour ends too, and its refresh would name the board that came with the reward.
    const std::size_t requestsBefore = platform.http.requests.size();
    EndLeaguePeriod();
    StepSeconds(150);
    ExpectNoneNamedABoardFrom(requestsBefore);
    Kill();

    platform.preferences.refusesWrites = false;
    PlayerStats::Initialize(PlayerData::Stats());
    const int coins = PlayerData::CurrencyAmount();
    const std::optional<float> reward = PaidOverTwoLaunches();
    ASSERT_EQ(reward.value_or(0), promised) << "lost";
    PlayerStats::Initialize(PlayerData::Stats());
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins + promised);
}

TEST_F(RewardInboxTest, ARewardIsPaidOnceThoughTheServiceCouldNotKeepItsSettlingAndWasRestarted) {
    TopTheLeague();
    serviceStore.refusesWrites = true;
    for (int launch = 0; launch < 2; ++launch) EXPECT_EQ(PaidAtALaunch(), 0) << "offered what it had not kept";

    serviceStore.refusesWrites = false;
    serviceStore.LoseUncommitted();  // It was killed, and started again with its disk back.
    SetRemoteSettings(R"({"leaderboardEnabled": true})");
    EXPECT_GT(PaidAtALaunch(), 0);
    for (int launch = 0; launch < 2; ++launch) EXPECT_EQ(PaidAtALaunch(), 0) << "paid again";
}

TEST_F(RewardInboxTest, ABoardIdThatAFreshStoreOfTheServiceCountsAgainIsPaidAgainButOnce) {
    TopTheLeague();
    const std::optional<float> first = PaidOverTwoLaunches();
    ASSERT_GT(first.value_or(0), 0);
    const std::string firstId = paidId;
    const int coins = PlayerData::CurrencyAmount();

    ReplaceServiceStore();
    TopTheLeague();
    EXPECT_EQ(PaidOverTwoLaunches(), first);
    EXPECT_EQ(paidId, firstId);
    EXPECT_EQ(PlayerData::CurrencyAmount(), coins + RoundToInt(*first));
}

TEST_F(RewardInboxTest, AnotherServiceIsPaidForAnIdThatTheFirstStillOffers) {
    TopTheLeague();
    // So that only initialise replies reach the game, and each of them offers the first service's reward.
    for (const char* path : {kRefresh, kRanking, kIncrease}) scripted[path] = HttpResponse{.status = 500};
    const std::optional<float> first = PaidOverTwoLaunches();
    ASSERT_GT(first.value_or(0), 0);
    const std::string firstId = paidId;

    scripted.clear();
    ReplaceServiceStore();
    serviceUrl = "http://127.0.0.1:8470";
    TopTheLeague();
    EXPECT_EQ(PaidOverTwoLaunches(), first);
    EXPECT_EQ(paidId, firstId);
}

TEST_F(RewardInboxTest, ARewardThatWaitsUnclaimedIsNotStoredAgain) {
    const std::string reward = WriteJson(std::vector{LeagueRecord(7, 2, 10)});
    LaunchGame();
    NimbGmRewards::PushRewardData(reward);
    Restart();
    LaunchGame();  // Its popup is queued, and the replies of the service offer other rewards.
    ASSERT_TRUE(StepUntil([] { return Nav::Popup().ActiveParams() != nullptr; }, 2));
    NimbGmRewards::PushRewardData(reward);
    Restart();
    EXPECT_EQ(RewardData::Instance().UnclaimedRewards().Count(), 1);
    EXPECT_EQ(PaidAtALaunch(), 10);
}

TEST_F(RewardInboxTest, ARewardThatEveryReplyOffersIsPaidOnceWhateverComesBetween) {
    const std::string firstService = serviceUrl;
    const struct {
        const char* between;
        std::function<void()> step;
    } cases[] = {
        {"launches", [] {}},
        {"replies that can't be read",
         [&] {
             for (const char* body : {"<html>", R"({"rewards": "<html>"})", R"({"rewards": 7})"}) {
                 scripted[kRefresh] = HttpResponse{.status = 200, .body = body};
                 LaunchGame();
                 EndLeaguePeriod();
                 Restart();
             }
             scripted.clear();
         }},
        {"another service's replies",
         [&] {
             const KillablePreferences firstStore = serviceStore;
             ReplaceServiceStore();
             serviceUrl = "http://127.0.0.1:8470";
             EXPECT_EQ(PaidAtALaunch(), 0);
             serviceStore = firstStore;
             SetRemoteSettings(R"({"leaderboardEnabled": true})");
             serviceUrl = firstService;
         }},
    };
    for (int index = 0; const auto& [between, step] : cases) {
        SCOPED_TRACE(between);
        const float coins = 100.0f + static_cast<float>(index);
        OfferInEveryReply({LeagueRecord(1000 + index++, 1, coins)});
        EXPECT_EQ(PaidAtALaunch(), coins);
        step();
        for (int launch = 0; launch < 3; ++launch) EXPECT_EQ(PaidAtALaunch(), 0) << launch;
    }
}

TEST_F(RewardInboxTest, ARecordThatCannotBeReadCostsOnlyItselfAndKeepsEveryIdRemembered) {
    // A half of the id that is absent has no value; nothing stands for the whole record left empty.
    const std::pair<const char*, std::optional<Json>> damages[] = {
        {"sourceId", std::uint64_t{1} << 31},
        {"sourceId", 1e20},
        {"sourceId", "7"},
        {"sourceId", 7.5},
        {"sourceId", nullptr},
        {"sourceId", std::nullopt},
        {"sourceType", nullptr},
        {"sourceType", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (int board = 3000; const auto& [member, value] : damages) {
        SCOPED_TRACE(member ? fmt::format("{}: {}", member, value ? WriteJson(*value) : "absent") : "{}");
        const RewardDTO paid = LeagueRecord(board++, 1, 500);
        OfferInEveryReply({paid});
        ASSERT_EQ(PaidAtALaunch(), 500);

        // Offered beside a record that can't be read, which may be the one that was paid.
        OfferNoMore();
        Json unreadable = LeagueRecord(board++, 2, 700);
        if (!member) {
            unreadable = Json::object();
        } else if (value) {
            unreadable[member] = *value;
        } else {
            unreadable.erase(member);
        }
        OfferInEveryReply({unreadable, LeagueRecord(board++, 3, 1000)});
        int warnings = 0;
        Log::Written().Subscribe(Owner::Run(), [&](LogType type, const std::string& line) {
            warnings += type == LogType::Warning && line.starts_with("The service sent rewards that can not be read");
        });
        EXPECT_EQ(PaidAtALaunch(), 1000);
        EXPECT_GT(warnings, 0);
        for (int launch = 0; launch < 2; ++launch) EXPECT_EQ(PaidAtALaunch(), 0) << launch;

        OfferNoMore();
        OfferInEveryReply({paid});
        EXPECT_EQ(PaidAtALaunch(), 0) << "paid again";
        OfferNoMore();
    }
}

TEST_F(RewardInboxTest, AServiceIsOneSenderUnderEverySpellingOfItsAddress) {
    OfferInEveryReply({LeagueRecord(3, 1, 460)}, "");
    const std::pair<const char*, float> paidAt[] = {
        {"http://127.0.0.1", 460},  // The first time, then the same again.
        {"HTTP://LocalHost:80/", 0},
        {"http://[::1]", 0},
        {"http://127.0.0.1:80//", 0},
        {"http://127.0.0.1:8470", 460},  // Another service, then the same again.
        {"http://127.1:8470", 0},
        {"http://0x7f000001:8470", 0},
        {"http://2130706433:8470", 0},
        {"http://0177.0.0.1:8470", 0},
        {"http://127.0.0.1:08470", 0},
        {"http://u:secret@127.0.0.1:8470", 0},
        {"http://[0:0:0:0:0:0:0:1]:8470", 0},
        {"http://[::FFFF:127.0.0.1]:8470", 0},
        {"http://127.0.0.2:8470", 460},  // Another address, then the same again.
        {"http://[::ffff:7f00:2]:8470", 0},
        {"http://swapsies.test:8470", 460},  // A name, which is not looked up.
    };
    for (const auto& [address, coins] : paidAt) {
        serviceUrl = address;
        const int offered = offers;
        EXPECT_EQ(PaidAtALaunch(), coins) << address;
        EXPECT_GT(offers, offered) << address << " offered nothing";
    }
}

TEST(RewardSenderTest, AnAddressIsWrittenInOneSpellingThatReadsAsItself) {
    // Each is also how an older version wrote some spelling of it, and so may be in a save.
    const std::pair<const char*, const char*> spellings[] = {
        {"http://127.0.0.1:8470", "http://127.0.0.1:8470"},
        {"HTTP://u@LocalHost:08470/", "http://127.0.0.1:8470"},
        {"http://0x7F.1:8470", "http://127.0.0.1:8470"},
        {"http://[::1]:8470", "http://127.0.0.1:8470"},
        {"http://[0:0::ffff:127.0.0.1]", "http://127.0.0.1"},
        {"http://10.0.1:0080", "http://10.0.0.1"},
        {"https://[2001:DB8:0:0::1]:443/game//", "https://[2001:db8::1]/game"},
        {"http://[::ffff:7f00:1%25lo]", "http://[::ffff:7f00:1%25lo]"},  // A zone is for no address function.
        {"http://127.0.0.1 x:8470", "http://127.0.0.1 x:8470"},          // Nor is what follows white space.
        {"http://0x1g:8470", "http://0x1g:8470"},
        {"http://4294967296", "http://4294967296"},  // Past the last address.
        {"http://example.test:000", "http://example.test:0"},
        {"http://example.test:8o", "http://example.test:8o"},
        {"local://game-master", "local://game-master"},
    };
    for (const auto& [spelling, canonical] : spellings) {
        EXPECT_EQ(RewardSender::CanonicalAddress(spelling), canonical) << spelling;
        EXPECT_EQ(RewardSender::CanonicalAddress(canonical), canonical) << spelling;
    }
}

TEST_F(RewardInboxTest, TheIdsOfAnOlderSaveStandForEveryServiceUntilAReplyOffersThemNoMore) {
    const std::string reward = WriteJson(std::vector{LeagueRecord(3, 1, 460)});
    for (const bool savedIds : {true, false}) {
        SCOPED_TRACE(savedIds);
        if (savedIds) {
            platform.preferences.SetString(kReceivedKey, R"(["1:3"])");
            platform.preferences.Delete(kInboxKey);
        } else {
            platform.preferences.Delete(kReceivedKey);
            platform.preferences.SetString(kInboxKey, WriteJson({{"_list", Json::parse(reward)}}));
        }
        Launch();
        NimbRewardsController::NotifyRewards();
        EXPECT_THAT(Claim(), SizeIs(savedIds ? 0 : 1));
        NimbGmRewards::PushRewardData(reward);
        EXPECT_FALSE(NimbRewardsController::HasRewards());

        Restart();
        LaunchGame();  // Its replies offer other rewards.
        NimbGmRewards::PushRewardData(reward);
        EXPECT_TRUE(NimbRewardsController::HasRewards());
    }
}

TEST_F(RewardInboxTest, TheIdsThatAnOlderSaveTakesFromItsInboxOutlastTheirClaim) {
    const RewardDTO reward = LeagueRecord(3, 1, 460);
    platform.preferences.Delete(kReceivedKey);
    platform.preferences.SetString(kInboxKey, WriteJson({{"_list", {reward}}}));
    OfferInEveryReply({reward});
    EXPECT_EQ(PaidAtALaunch(), 460);
    for (int launch = 0; launch < 2; ++launch) EXPECT_EQ(PaidAtALaunch(), 0) << launch;
}

TEST_F(RewardInboxTest, EveryRewardOfALaunchHasItsPopupAndIsPaidOnce) {
    std::vector<RewardDTO> rewards;
    std::vector<float> everyAmount;
    for (int board = 1; board <= 150; ++board) {
        rewards.push_back(LeagueRecord(board, board, static_cast<float>(board)));
        everyAmount.push_back(static_cast<float>(board));
    }
    for (int launch = 0; launch < 3; ++launch) {
        Launch();
        NimbGmRewards::PushRewardData(WriteJson(rewards));
        NimbRewardsController::NotifyRewards();
        std::vector<float> paid = Claim(1000);
        std::ranges::sort(paid);
        EXPECT_EQ(paid, launch == 0 ? everyAmount : std::vector<float>()) << launch;
    }
}

TEST_F(RewardInboxTest, AClaimWhileALongInboxIsNotifiedAgainStaysClaimed) {
    std::vector<RewardDTO> rewards;
    for (int board = 1; board <= 600; ++board) rewards.push_back(LeagueRecord(board, board, 1));
    Launch();
    NimbGmRewards::PushRewardData(WriteJson(rewards));
    NimbRewardsController::NotifyRewards();
    ASSERT_TRUE(StepUntil([] { return Nav::Popup().ActiveParams() != nullptr; }, 2));

    NimbRewardsController::NotifyRewards();  // Works through the inbox over several frames.
    ASSERT_THAT(Claim(1), SizeIs(1));
    StepFrames(10);
    EXPECT_EQ(RewardData::Instance().UnclaimedRewards().Count(), 599);
    EXPECT_THAT(Claim(1000), SizeIs(599));
}

TEST_F(RewardInboxTest, ASecondNotificationQueuesEveryPopupNotYetQueuedOnceThoughAClaimStartsItAgain) {
    std::vector<RewardDTO> first;
    std::vector<RewardDTO> second;
    std::vector<float> everyAmount;
    for (int board = 1; board <= 600; ++board) {
        (board <= 300 ? first : second).push_back(LeagueRecord(board, board, static_cast<float>(board)));
        everyAmount.push_back(static_cast<float>(board));
    }
    Launch();
    NimbGmRewards::PushRewardData(WriteJson(first));
    NimbRewardsController::NotifyRewards();
    ASSERT_TRUE(StepUntil([] { return Nav::Popup().ActiveParams() != nullptr; }, 2));

    NimbGmRewards::PushRewardData(WriteJson(second));
    NimbRewardsController::NotifyRewards();  // Works through the inbox over several frames.
    std::vector<float> paid = Claim(1);
    ASSERT_THAT(paid, SizeIs(1));
    StepFrames(10);
    EXPECT_EQ(RewardData::Instance().UnclaimedRewards().Count(), 599);
    std::ranges::copy(Claim(1000), std::back_inserter(paid));
    std::ranges::sort(paid);
    EXPECT_EQ(paid.size(), everyAmount.size());
    EXPECT_EQ(paid, everyAmount);
}

TEST_F(RewardInboxTest, ARewardThatComesWhileTheInboxIsNotifiedWaitsForTheNextLaunch) {
    std::vector<RewardDTO> rewards;
    for (int board = 1; board <= 600; ++board) rewards.push_back(LeagueRecord(board, board, 1));
    Launch();
    NimbGmRewards::PushRewardData(WriteJson(rewards));
    NimbRewardsController::NotifyRewards();  // Works through the inbox over several frames.
    StepFrames();
    NimbGmRewards::PushRewardData(WriteJson(std::vector{LeagueRecord(601, 601, 50)}));
    StepFrames(10);
    EXPECT_EQ(RewardData::Instance().UnclaimedRewards().Count(), 601);
    EXPECT_THAT(Claim(1000), SizeIs(600));

    Launch();
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(), ElementsAre(50));
}

TEST_F(RewardInboxTest, WhatCannotBeDecodedIsDroppedAndBlocksNothing) {
    const Json records = {
        RewardDTO{1, 1, "not JSON"}, RewardDTO{1, 2, R"({"soft": "many"})"},     RewardDTO{2, 3, "{}"},
        LeagueRecord(4, 1, 0),       LeagueRecord(5, 1, 10, LeaderboardMode{3}), "no record",
        LeagueRecord(6, 1, 30)};
    platform.preferences.SetString(kInboxKey, WriteJson({{"_list", records}}));
    Launch();
    NimbGmRewards::PushRewardData("<html>");
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(), ElementsAre(30));
    EXPECT_EQ(platform.preferences.GetString(kInboxKey), R"({"_list":[]})");

    platform.preferences.SetString(kInboxKey, "garbage");
    Launch();
    EXPECT_FALSE(NimbRewardsController::HasRewards());
}

TEST_F(RewardInboxTest, PopupsWaitForTheLoadingPanelAndForTheLeaderboardToBeOn) {
    NimbRewardsController::AddRewards({{LeagueRecord(1, 1, 10)}});
    SetRemoteSettings("{}");
    Launch();
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(), IsEmpty());

    SetRemoteSettings(R"({"leaderboardEnabled": true})");
    Launch();
    Nav::Panel().Open(GameContentTypes::kLoadingPanel);
    NimbRewardsController::NotifyRewards();
    EXPECT_THAT(Claim(), IsEmpty());
    Nav::Panel().Close();
    EXPECT_THAT(Claim(), ElementsAre(10));
}

}  // namespace

// As when a store was set aside and a fresh one took its place at the same address: each hands out player ids of its
// own, so the game tells their rewards apart, though both count their boards from the same start.
class TwoStoresTest : public RewardInboxTest {
protected:
    /// Puts the other store in this one's place, as a restart of the service would.
    void SwapStores() {
        std::swap(serviceStore, otherStore);
        SetRemoteSettings(R"({"leaderboardEnabled": true})");
    }

    KillablePreferences otherStore;
};

TEST_F(TwoStoresTest, ARewardClaimedFromOneIsNotPaidAgainAfterTheOtherHasAnswered) {
    TopTheLeague();
    const float first = PaidAtALaunch();
    ASSERT_GT(first, 0);
    const RewardDTO paid = LeagueRecord(std::stoi(paidId.substr(paidId.find(':') + 1)), 1, first);

    SwapStores();
    EXPECT_EQ(PaidAtALaunch(), 0) << "the fresh store has granted nothing";
    SwapStores();
    // The first store goes on offering it, as it does until a request shows that the game has it.
    OfferInEveryReply({paid});
    EXPECT_EQ(PaidAtALaunch(), 0);
}

TEST_F(TwoStoresTest, EachPaysItsOwnRewardOfTheSameIdWhileTheOtherWaitsUnclaimed) {
    TopTheLeague();
    LaunchGame();
    ASSERT_TRUE(StepUntil([] { return Nav::Popup().ActiveParams() != nullptr; }, 2));
    const std::vector<RewardModel> waiting = NimbRewardsController::ExtractAndMergeRewards();
    ASSERT_THAT(waiting, SizeIs(1));
    const float first = dynamic_cast<LeagueReward&>(*waiting[0].CustomReward).Coin();
    StepFrames();
    Restart();

    SwapStores();
    TopTheLeague();
    EXPECT_EQ(PaidAtALaunch(), 2 * first) << "the same rank of the same board, once from each";
    EXPECT_EQ(PaidAtALaunch(), 0);
}
