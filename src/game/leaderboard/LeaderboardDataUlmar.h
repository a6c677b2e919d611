#pragma once

#include <string>

#include "game/data/Singleton.h"
#include "game/leaderboard/model/LeaderboardInfo.h"
#include "game/leaderboard/model/LeaderboardProfile.h"
#include "game/stats/ObservableDict.h"
#include "sdk/gamemaster/PlayerNames.h"

struct PlayerIconContainer;

/// The player as the leaderboards know them. A name and an avatar that were never chosen follow from the player id.
class LeaderboardDataUlmar : public Singleton<LeaderboardDataUlmar> {
public:
    /// What the name generator is given: its names are shorter than this.
    static constexpr int kMaxNameLength = PlayerNames::kLongest + 1;

    /// The current board id of each mode. It is not stored.
    ObservableDict<LeaderboardMode, int>& LeagueIds() { return _leagueIds; }

    std::string PlayerName() const;
    void SetPlayerName(std::string name);
    /// The chosen avatar, an index into the controller's catalogue; stored as chosen, so it may be one that this
    /// version of the game does not have.
    int ProfilePicture() const;
    /// The chosen avatar as these icons can show it.
    int ShownProfilePicture(const PlayerIconContainer& icons) const;
    void SetProfilePicture(int index);
    /// The country code that the service last sent; "NaN" before that.
    std::string Region() const;
    void SetRegion(std::string region);

    /// With the stored region.
    LeaderboardProfile PlayerProfile() const;
    /// With the avatar, and the region of the regional board where there is one.
    LeaderboardProfileUlmar ProfileUlmar() const;
    /// The JSON text that the service passes on to other players.
    std::string SerializedPlayerProfile() const;

private:
    ObservableDict<LeaderboardMode, int> _leagueIds;
};
