#pragma once

#include "game/data/MergeData.h"
#include "game/leaderboard/LeaderboardControllerUlmar.h"

/// The leaderboard controller for a game that scores throw by throw: it gathers the points until they are sent.
class LeaderboardController : public LeaderboardControllerUlmar {
public:
    using LeaderboardControllerUlmar::LeaderboardControllerUlmar;

    void OnPointsGained(const MergeData& merge) { _points = _points + merge.PointsGained; }
    void SendScore();

private:
    /// At once: such a game has no level end to wait for.
    void ShowProgressPopup(std::shared_ptr<LeaderboardProgressPopupParams> popup) override;

    ScientificFloat _points;
};
