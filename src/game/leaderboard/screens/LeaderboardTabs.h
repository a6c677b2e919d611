#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "game/leaderboard/model/LeaderboardParams.h"

class LeaderboardElement;
class TabControl;

/// The boards as tabbed pages, league first, as both the popup and the carousel page show them.
class LeaderboardTabs {
public:
    struct Setup {
        Ref<TabControl> tabControl;
        Template page;  ///< Puts a LeaderboardElement on its root.
    };

    explicit LeaderboardTabs(Setup setup) : _setup(std::move(setup)) {}

    /// Asks for every current board, with fresh rankings, and keeps a good answer.
    void Request(Owner owner, std::function<bool()> isWanted, std::function<void(bool succeeded)> onAnswer);
    bool HasData() const { return !_leagueData.empty(); }
    void MarkExpired(LeaderboardMode mode);

    /// Builds a tab for each board, unless there are that many, and selects the one remembered.
    void InitTabControl();
    void InitLeaderboardData();
    void InitPlayerCellClones();
    void RememberActiveTab();

private:
    LeaderboardElement& Page(int index) const;

    Setup _setup;
    std::vector<LeaderboardParams> _leagueData;
    int _lastActiveTabIndex = 0;
};
