#pragma once

#include <string_view>

#include "game/data/GameContentTypes.h"

/// Of the popups that compete at the end of a level, the highest opens first.
struct DefaultPopupPriorities {
    /// -1 for a popup that has none.
    static constexpr int GetPriority(std::string_view contentType) {
        if (contentType == GameContentTypes::kBubbleItemPackPopup) return 100;
        if (contentType == GameContentTypes::kItemPack) return 99;
        if (contentType == "LeaderboardProgressPopup") return 98;
        if (contentType == GameContentTypes::kBonusLevelPopup) return 2;
        if (contentType == GameContentTypes::kSurpriseBoxPopup) return 1;
        return -1;
    }
};
