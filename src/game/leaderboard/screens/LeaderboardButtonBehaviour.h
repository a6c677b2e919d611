#pragma once

#include "engine/scene/GameObject.h"
#include "game/leaderboard/LeaderboardConfig.h"

/// Shows a panel's leaderboard button only while the leaderboard is enabled.
class LeaderboardButtonBehaviour : public Component {
public:
    explicit LeaderboardButtonBehaviour(Ref<GameObject> button) : _leaderboardButton(std::move(button)) {}

private:
    void OnEnable() override { _leaderboardButton->SetActive(LeaderboardConfig::Instance().LeaderboardEnabled()); }

    Ref<GameObject> _leaderboardButton;
};
