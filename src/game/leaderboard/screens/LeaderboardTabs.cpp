/*
 * Keeps the boards of the last good answer and lays them out on a tab control, where a board, its
 * tab and its page share one index. Request only stores the boards. InitTabControl must follow
 * before the pages are filled, because they are looked up in the control.
 */
#include "game/leaderboard/screens/LeaderboardTabs.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/LeaderboardControllerUlmar.h"
#include "game/leaderboard/LeaderboardDataUlmar.h"
#include "game/leaderboard/list/LeaderboardElement.h"
#include "game/leaderboard/tabs/TabControl.h"
#include "game/leaderboard/tabs/TabItem.h"

namespace {

void SetTableTexts(TabItem& tab, LeaderboardMode mode) {
    switch (mode) {
        case LeaderboardMode::General: tab.TabText().SetText("World"); break;
        case LeaderboardMode::Regional: tab.TabText().SetText("Region"); break;
        case LeaderboardMode::League: tab.TabText().SetText("League"); break;
        // An enum can hold a number outside its named values; such a tab keeps the text and name
        // it had.
        default: return Log::Warning("INVALID TAB INDEX.");
    }
    tab.GetObject().SetName(tab.TabText().GetText());
}

}  // namespace

void LeaderboardTabs::Request(Owner owner, std::function<bool()> isWanted, std::function<void(bool)> onAnswer) {
    const auto take = [=, this](bool succeeded, const std::vector<LeaderboardParams>& boards) {
        // Asked when the answer arrives, not when the request is made. An unwanted answer is
        // neither stored nor reported, so a caller can't count on onAnswer being called.
        if (!isWanted()) return;
        if (succeeded) {
            _leagueData = boards;
            // Later enum values come first: League, Regional, General.
            std::ranges::stable_sort(_leagueData, std::greater(), &LeaderboardParams::Mode);
        }
        onAnswer(succeeded);
    };
    LeaderboardControllerUlmar::Instance()->GetLeaderboardData(std::move(owner), take, true,
                                                               LeaderboardDataUlmar::Instance().LeagueIds().Values());
}

// Changes only the copy held here, which makes IsAvailable false for that board until the next
// good answer replaces the list.
void LeaderboardTabs::MarkExpired(LeaderboardMode mode) {
    const auto board = std::ranges::find(_leagueData, mode, &LeaderboardParams::Mode);
    if (board != _leagueData.end()) board->State = LeaderboardState::Expired;
}

void LeaderboardTabs::InitTabControl() {
    TabControl& tabs = *_setup.tabControl;
    const int count = static_cast<int>(_leagueData.size());
    // With an unchanged count the tabs and pages are used again. Their texts are still set below,
    // as another board may now stand at the same index.
    if (count != tabs.EntryCount()) {
        tabs.Clear();
        tabs.Initialize(count, _setup.page);
    }
    // A remembered tab 2 becomes 1 when only two boards are left. The inner max keeps the index at
    // 0, not -1, when there are none.
    _lastActiveTabIndex = std::min(_lastActiveTabIndex, std::max(count - 1, 0));
    tabs.SelectTab(_lastActiveTabIndex);
    for (int index = 0; index < count; ++index) SetTableTexts(*tabs.GetTabItems()[index], _leagueData[index].Mode);
}

void LeaderboardTabs::InitLeaderboardData() {
    for (int index = 0; index < std::ssize(_leagueData); ++index) Page(index).Initialize(_leagueData[index]);
}

void LeaderboardTabs::InitPlayerCellClones() {
    for (int index = 0; index < _setup.tabControl->EntryCount(); ++index) Page(index).InitPlayerCellClone();
}

void LeaderboardTabs::RememberActiveTab() {
    _lastActiveTabIndex = _setup.tabControl->GetActiveTab();
}

// The index must be below the control's entry count, and the page template must have put a
// LeaderboardElement on the panel.
LeaderboardElement& LeaderboardTabs::Page(int index) const {
    return *_setup.tabControl->GetTabControlEntries().at(index).panel->Get<LeaderboardElement>();
}
