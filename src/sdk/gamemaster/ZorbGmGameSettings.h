#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The switches that the game-master service sends when a player initialises. Texts it leaves out are empty optionals.
struct ZorbGmGameSettings {
    /// Reads the service's JSON form; nothing when it is no object or a member is of the wrong kind.
    static std::optional<ZorbGmGameSettings> FromJson(std::string_view text);

    /// Takes what `other` holds: texts and the minimum version only where given, the service's switches always.
    void CopyFrom(const ZorbGmGameSettings& other);

    std::optional<std::string> adjustFirstOpenEventToken;
    std::optional<std::string> adjustFirstLevelCompletedEvent;
    std::optional<std::string> adjustInterstitialAttemptEvent;
    std::optional<std::string> adjustInterstitialShowEvent;
    std::optional<std::string> adjustRewardedShowEvent;
    std::optional<std::string> adjustGiftEventToken;
    std::optional<std::string> appStoreId;
    float minClientVersion = 0;
    bool trackProgress = false;
    bool pushEnabled = false;
    bool liveTuneEnabled = false;
    bool leaderboardEnabled = false;
    bool legacyMarketingEnabled = false;
    bool persistentProgressEnabled = false;  ///< The app's own choice; the service has no say.
};
