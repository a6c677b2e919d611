#pragma once

#include "engine/scene/Scene.h"
#include "game/leaderboard/model/LeaderboardParams.h"

class LeaderboardScrollWrapper;
class RemainingTimeElement;
class Text;

/// One board's page: its list, column headers and countdown, or a try-again text when it has no data.
class LeaderboardElement : public Component {
public:
    struct Setup {
        Ref<LeaderboardScrollWrapper> scrollerController;
        Ref<GameObject> tryAgainText;
        Ref<GameObject> topTextContainer;
        Ref<RemainingTimeElement> remainingTimeElement;
        Ref<GameObject> scoreText;  ///< The score's header, where rows have a reward after it.
        Ref<Text> rewardsText;      ///< The last column's header.
        Template cell;
        Template leagueCell;  ///< For the boards that pay rewards.
    };

    explicit LeaderboardElement(Setup setup) : _setup(std::move(setup)) {}

    void Initialize(LeaderboardParams data);
    void OnTabOpened();
    void InitPlayerCellClone();

    bool IsAvailable() const { return _data.IsAvailable(); }
    LeaderboardScrollWrapper& Scroller() const { return *_setup.scrollerController; }

private:
    void OnEnable() override { OnTabOpened(); }

    Setup _setup;
    LeaderboardParams _data;
};
