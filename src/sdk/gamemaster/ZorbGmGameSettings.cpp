/*
 * Reads the service's switches from JSON and merges one set of them into another. FromJson builds
 * a fresh value through from_json, and CopyFrom lays such a value over settings that already
 * exist. Both leave persistentProgressEnabled out, so neither takes it from the service.
 */
#include "sdk/gamemaster/ZorbGmGameSettings.h"

#include "engine/core/JsonRecord.h"

static void from_json(const Json& json, ZorbGmGameSettings& settings) {
    const JsonRecord record(json);
    // This name and adjustGiftEvent differ from their fields, which end in Token.
    record.Read("adjustFirstOpenEvent", settings.adjustFirstOpenEventToken);
    record.Read("adjustFirstLevelCompletedEvent", settings.adjustFirstLevelCompletedEvent);
    record.Read("adjustInterstitialAttemptEvent", settings.adjustInterstitialAttemptEvent);
    record.Read("adjustInterstitialShowEvent", settings.adjustInterstitialShowEvent);
    record.Read("adjustRewardedShowEvent", settings.adjustRewardedShowEvent);
    record.Read("adjustGiftEvent", settings.adjustGiftEventToken);
    record.Read("minClientVersion", settings.minClientVersion);
    record.Read("appStoreId", settings.appStoreId);
    record.Read("trackProgress", settings.trackProgress);
    record.Read("pushEnabled", settings.pushEnabled);
    record.Read("liveTuneEnabled", settings.liveTuneEnabled);
    record.Read("leaderboardEnabled", settings.leaderboardEnabled);
    record.Read("legacyMarketingEnabled", settings.legacyMarketingEnabled);
}

std::optional<ZorbGmGameSettings> ZorbGmGameSettings::FromJson(std::string_view text) {
    return JsonRecord::Parse<ZorbGmGameSettings>(text);
}

void ZorbGmGameSettings::CopyFrom(const ZorbGmGameSettings& other) {
    using Self = ZorbGmGameSettings;
    for (const auto text : {&Self::adjustFirstOpenEventToken, &Self::adjustFirstLevelCompletedEvent,
                            &Self::adjustInterstitialAttemptEvent, &Self::adjustInterstitialShowEvent,
                            &Self::adjustRewardedShowEvent, &Self::adjustGiftEventToken, &Self::appStoreId}) {
        // Tests presence, not content: a text that is given but empty still replaces the old one.
        if (other.*text) this->*text = other.*text;
    }
    // Zero stands for not given, so 1.5 here survives a 0 in other.
    if (other.minClientVersion != 0) minClientVersion = other.minClientVersion;
    // A bool has no state for not given, so a false in other switches off what was on here.
    trackProgress = other.trackProgress;
    pushEnabled = other.pushEnabled;
    liveTuneEnabled = other.liveTuneEnabled;
    leaderboardEnabled = other.leaderboardEnabled;
    legacyMarketingEnabled = other.legacyMarketingEnabled;
}
