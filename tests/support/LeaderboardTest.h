#pragma once

#include "engine/assets/Texture.h"
#include "game/leaderboard/LeaderboardControllerUlmar.h"
#include "game/leaderboard/LeaderboardDataUlmar.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "support/RuntimeTest.h"

/// Notes the climbs that it would show in a popup.
class WatchedLeaderboardController : public LeaderboardControllerUlmar {
public:
    using LeaderboardControllerUlmar::LeaderboardControllerUlmar;

    std::vector<LeaderboardParams> climbs;

private:
    void ShowProgressPopup(std::shared_ptr<LeaderboardProgressPopupParams> popup) override {
        climbs.push_back(popup->LeaderboardData);
    }
};

/// Adds the leaderboard to a ServiceTest or an HttpServiceTest.
template <class Base>
class LeaderboardTest : public Base {
protected:
    static constexpr char kRefresh[] = "/refreshLeaderboardData";
    static constexpr char kRanking[] = "/getRankingList";
    static constexpr char kIncrease[] = "/increaseScore";

    LeaderboardTest() { this->SetRemoteSettings(R"({"leaderboardEnabled": true})"); }

    /// Goes on until the first rankings have been asked for and answered.
    void StartLeaderboard() {
        LeaderboardControllerUlmar::Setup setup;
        for (int icon = 0; icon < 12; ++icon) setup.characterIcons.Icons.push_back(std::make_shared<Texture>(1, 1));
        setup.countryFlags.Flags.Add("nl", "flags/nl");
        Scene::Instantiate("Leaderboard",
                           [&](GameObject& object) { controller = object.Add<WatchedLeaderboardController>(setup); });
        this->StartGameMaster();
        LeaderboardControllerUlmar::Instance();
        this->StepSeconds(0.2f);
    }

    Leaderboard& League() const { return *controller->GetLeaderboardByMode(LeaderboardMode::League); }

    /// As a screen asks for them; empty for a failure.
    std::vector<LeaderboardParams> Boards() {
        std::optional<std::vector<LeaderboardParams>> answer;
        const auto keep = [&](bool, const std::vector<LeaderboardParams>& boards) { answer = boards; };
        controller->GetLeaderboardData(Owner::Run(), keep, true, LeaderboardDataUlmar::Instance().LeagueIds().Values());
        EXPECT_TRUE(this->StepUntil([&] { return answer.has_value(); }, 1)) << "no answer";
        return answer.value_or(std::vector<LeaderboardParams>());
    }

    LeaderboardEntryModelUlmar OwnLeagueRow() {
        const LeaderboardParams league = Boards().at(2);
        return league.LeaderboardEntryData.at(league.PlayerIndex);
    }

    void Score(std::int64_t points) {
        controller->IncreaseScore(points);
        this->StepFrames(5);
    }

    /// Lets the hour of the league pass as if the device had slept.
    void EndLeaguePeriod() {
        this->platform.clock.Advance(3600);
        this->StepFrames(5);
    }

    Ref<WatchedLeaderboardController> controller;
};
