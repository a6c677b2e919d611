/*
 * Ties a button's visibility to the leaderboard setting and its click to the popup. The setting is
 * read again at each enabling, so a later change shows at the next one or when Initialize is
 * called.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "game/leaderboard/LeaderboardConfig.h"
#include "game/leaderboard/screens/LeaderboardPopup.h"

/// Shows a panel's leaderboard button only while the leaderboard is enabled.
class LeaderboardButtonBehaviour : public Component {
public:
    explicit LeaderboardButtonBehaviour(Ref<GameObject> button) : _leaderboardButton(std::move(button)) {}

    void Initialize() { _leaderboardButton->SetActive(LeaderboardConfig::Instance().LeaderboardEnabled()); }
    void OnButtonClick() { LeaderboardPopup::Show(); }

private:
    void OnEnable() override { Initialize(); }

    Ref<GameObject> _leaderboardButton;
};
