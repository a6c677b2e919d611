/*
 * Reads and writes the player's name, avatar and region in the preferences, and builds from them
 * the profile that goes to the service. The setters store what they are given as it is. Defaults
 * are worked out on reading and not written back here, so an unset name or avatar rests on the
 * player id alone.
 */
#include "game/leaderboard/LeaderboardDataUlmar.h"

#include "engine/platform/Preferences.h"
#include "game/leaderboard/LeaderboardControllerUlmar.h"
#include "game/leaderboard/LeaderboardExtensions.h"
#include "game/leaderboard/NameGenerator.h"
#include "game/leaderboard/service/NimbTypeMapper.h"
#include "sdk/gamemaster/ZorbGm.h"

namespace {

constexpr char kNameKey[] = "leaderboard_playerName";
constexpr char kPictureKey[] = "leaderboard_profilePicture";
constexpr char kRegionKey[] = "leaderboard_region";

int PlayerSeed() {
    return LeaderboardExtensions::SeedOf(ZorbGm::PlayerId());
}

}  // namespace

std::string LeaderboardDataUlmar::PlayerName() const {
    // The default is generated on each call, even when a name is stored. The same seed gives the
    // same name, so it holds steady until the player chooses one.
    return Preferences::Current().GetString(kNameKey, NameGenerator::GenerateName(kMaxNameLength, PlayerSeed()));
}

void LeaderboardDataUlmar::SetPlayerName(std::string name) {
    Preferences::Current().SetString(kNameKey, std::move(name));
}

int LeaderboardDataUlmar::ProfilePicture() const {
    const PlayerIconContainer& icons = LeaderboardControllerUlmar::Instance()->CharacterIcons();
    return Preferences::Current().GetInt(kPictureKey, icons.GetRandomIcon(PlayerSeed()));
}

int LeaderboardDataUlmar::ShownProfilePicture(const PlayerIconContainer& icons) const {
    return icons.ShownIndex(ProfilePicture(), PlayerSeed());
}

void LeaderboardDataUlmar::SetProfilePicture(int index) {
    Preferences::Current().SetInt(kPictureKey, index);
}

std::string LeaderboardDataUlmar::Region() const {
    return Preferences::Current().GetString(kRegionKey, "NaN");
}

void LeaderboardDataUlmar::SetRegion(std::string region) {
    Preferences::Current().SetString(kRegionKey, std::move(region));
}

LeaderboardProfile LeaderboardDataUlmar::PlayerProfile() const {
    return {.playerId = ZorbGm::PlayerId(), .playerName = PlayerName(), .region = Region()};
}

LeaderboardProfileUlmar LeaderboardDataUlmar::ProfileUlmar() const {
    LeaderboardProfileUlmar profile{PlayerProfile(), ProfilePicture()};
    const Leaderboard* regional =
        LeaderboardControllerUlmar::Instance()->GetLeaderboardByMode(LeaderboardMode::Regional);
    // There is no such board until the service has sent one; the stored region then stays.
    if (regional) profile.region = regional->Data().Region;
    return profile;
}

std::string LeaderboardDataUlmar::SerializedPlayerProfile() const {
    return NimbTypeMapper::Map<std::string>(ProfileUlmar());
}
