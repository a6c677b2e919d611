#pragma once

#include "game/data/CountryFlagsContainer.h"
#include "game/leaderboard/NimbLeaderboardController.h"
#include "game/leaderboard/model/PlayerIconContainer.h"

/// This game's leaderboard controller: rows with avatars, flags and rewards, and a popup for a climb in the league.
class LeaderboardControllerUlmar : public NimbLeaderboardController {
public:
    struct Setup {
        CountryFlagsContainer countryFlags;
        PlayerIconContainer characterIcons;  ///< At least one.
    };

    explicit LeaderboardControllerUlmar(Setup setup) : _setup(std::move(setup)) {}

    static Ref<LeaderboardControllerUlmar> Instance();

    const CountryFlagsContainer& CountryFlags() const { return _setup.countryFlags; }
    const PlayerIconContainer& CharacterIcons() const { return _setup.characterIcons; }

    /// On every live board. Without a connection the points are dropped.
    void IncreaseScore(std::int64_t deltaScore);
    int GetReward(const Leaderboard& leaderboard, int rank) const override;

protected:
    LeaderboardEntryModelUlmar GetLeaderboardEntryParam(const Leaderboard& leaderboard,
                                                        const LeaderboardProfileUlmar& profile) const override;
    /// After the level's coins have flown.
    virtual void ShowProgressPopup(std::shared_ptr<LeaderboardProgressPopupParams> popup);

private:
    void OnIncreaseResultReceived(bool succeeded, const std::vector<LeaderboardParams>& boards);

    Setup _setup;
};
