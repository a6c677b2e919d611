#pragma once

#include "game/leaderboard/screens/LeaderboardTabs.h"

class Leaderboard;

/// The boards as one page of a carousel of screens. It loads them whenever it is shown and whenever one ends.
class LeaderboardCarouselElement : public Component {
public:
    explicit LeaderboardCarouselElement(LeaderboardTabs::Setup tabs) : _tabs(std::move(tabs)) {}

    /// Answers are applied only while the carousel says that this is its current page. Hiding the page ends that.
    void SetActivePage(bool active) { _isActivePage = active; }
    void SetView();

private:
    void Awake() override;
    void OnEnable() override { SetView(); }
    void OnDisable() override { _isActivePage = false; }
    void FillPages();
    void OnLeaderboardExpired(const Leaderboard& board);

    LeaderboardTabs _tabs;
    bool _isActivePage = true;
};
