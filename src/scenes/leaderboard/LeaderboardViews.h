#pragma once

#include "game/leaderboard/screens/LeaderboardTabs.h"
#include "scenes/kit/Place.h"

class LeaderboardScrollWrapper;
class Text;

/// The pieces that the leaderboard's screens share.
struct LeaderboardViews {
    static constexpr Vec2 kRowSize{900, 108};
    static constexpr float kRowSpacing = 10;
    static constexpr Vec2 kListSize{960, 1052};  ///< Nine rows, with room for one to swell.

    /// Templates of a player's row, for an object that has its rectangle.
    static void BuildRow(GameObject& row);
    static void BuildRewardedRow(GameObject& row);

    static LeaderboardScrollWrapper& AddList(UiParent parent, const Anchoring& place);
    /// Tabs along the top of the place and their pages beneath; about 1400 high.
    static LeaderboardTabs::Setup AddTabs(UiParent parent, const Anchoring& place);
    /// A number whose code sets a font size of 20 to 25; it is shown `zoom` times as large.
    static Text& AddNumber(UiParent parent, Anchoring place, float zoom);
};
