/*
 * Pairs the card of a tapped player with the params that bring it one row. The params own a copy
 * of that row, so the list may reload or go away while the card is open.
 */
#pragma once

#include "game/data/GameContentTypes.h"
#include "game/leaderboard/model/LeaderboardParams.h"
#include "sdk/navigation/OverlayView.h"

class Image;
class Text;

struct LeaderboardProfileInfoOverlayParams : OverlayParams {
    explicit LeaderboardProfileInfoOverlayParams(LeaderboardEntryModelUlmar entry)
        : OverlayParams(GameContentTypes::kPlayerInfoOverlay), Data(std::move(entry)) {}

    LeaderboardEntryModelUlmar Data;
};

/// The card of the player whose row was tapped.
class LeaderboardProfileInfoOverlay : public OverlayView {
public:
    // Open writes to all four without a check, so each must be set.
    struct Setup {
        Ref<Text> nameText;
        Ref<Text> scoreText;
        Ref<Text> rankText;
        Ref<Image> profilePicture;
    };

    explicit LeaderboardProfileInfoOverlay(Setup setup) : _setup(std::move(setup)) {}

    void Open(const std::shared_ptr<OverlayParams>& params) override;

private:
    Setup _setup;
};
