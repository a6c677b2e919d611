#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

/// Who this install is, and which of its one-time reports have been made. Texts that are not known are empty.
class ZorbGmConfig {
public:
    static constexpr int kEnvironment = 3;
    static constexpr char kLocale[] = "";  ///< The game runs in the invariant culture, which has no name.
    /// What a device answers when its owner has limited ad tracking.
    static constexpr char kZeroAdvertisingId[] = "00000000-0000-0000-0000-000000000000";

    ZorbGmConfig(int gameId, std::string secretKey);

    int GameId() const { return _gameId; }
    const std::string& SecretKey() const { return _secretKey; }
    const std::string& DeviceId() const { return _deviceId; }
    const std::string& DeviceModel() const { return _deviceModel; }
    const std::string& DeviceOs() const { return _deviceOs; }
    const std::string& Language() const { return _language; }
    bool IsFirstSession() const { return _isFirstSession; }
    int PlatformId() const;
    float ClientVersion() const;
    /// Whole days since the midnight before the first launch.
    int UserAge() const;
    /// For the log; without the secret key.
    std::string ToString() const;

    int AbTestId() const { return _abTestId; }
    void SetAbTestId(int id) { _abTestId = id; }
    int AbTestGroup() const { return _abTestGroup; }
    void SetAbTestGroup(int group) { _abTestGroup = group; }

    /// Asks the device, and stores what it answers.
    std::string GetAdvertisingId();
    void OnAdvertisingIdReceived(const std::string& advertisingId, bool trackingEnabled);
    bool IsAdvertisingIdReceived() const { return _isAdvertisingIdReceived; }
    /// Raised when an id that is not all zeroes has been stored.
    static Event<>& AdvertisingIdReceived();

    // The rest lives in the preferences.

    std::string AdvertisingId() const;
    bool IsAdvertisingIdUpdated() const;
    void SetIsAdvertisingIdUpdated(bool updated);

    /// The install attribution, as JSON text.
    std::string ConversionData() const;
    void SetConversionData(std::string data);
    bool IsAttributionUpdated() const;
    void SetIsAttributionUpdated(bool updated);
    std::string RefSource() const;
    void SetRefSource(std::string source);
    std::string GetNonEmptyRefSource() const;
    std::string RefCampaign() const;
    void SetRefCampaign(std::string campaign);
    std::string RefAdGroup() const;
    void SetRefAdGroup(std::string adGroup);
    std::string RefCreative() const;
    void SetRefCreative(std::string creative);

    std::string PushToken() const;
    void SetPushToken(std::string token);
    bool IsPushTokenSent() const;
    void SetIsPushTokenSent(bool sent);

    /// Both keep only the day; one that is not stored reads as now.
    DateTime InitialLaunchTime() const;
    DateTime LastActiveAt() const;
    void SetLastActiveAt(DateTime time);

private:
    int _gameId;
    std::string _secretKey;
    std::string _deviceId;
    std::string _deviceModel;
    std::string _deviceOs;
    std::string _language;
    bool _isFirstSession;
    bool _isAdvertisingIdReceived = false;
    int _abTestId = 0;
    int _abTestGroup = 0;
};
