#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Haptics.h"
#include "engine/platform/StoreReview.h"

enum class DevicePlatform { Android, IPhone, Other };

/// The phone, as far as the game can tell.
class Device {
public:
    virtual ~Device() = default;

    virtual DevicePlatform GetPlatform() const { return DevicePlatform::Android; }
    virtual std::string AppIdentifier() const { return "com.swapsies.game"; }
    virtual std::string AppVersion() const { return "1.0"; }
    virtual std::string OperatingSystem() const { return "Android OS 13 / API-33"; }
    virtual std::string Model() const { return "Swapsies Desktop"; }
    /// Its English name.
    virtual std::string SystemLanguage() const { return "English"; }
    virtual std::string SecureDeviceId() const = 0;
    /// All zeroes when the owner has limited ad tracking, as a desktop always has; nothing when it can't be had.
    virtual std::optional<std::string> AdvertisingId() const { return "00000000-0000-0000-0000-000000000000"; }
    virtual bool IsNetworkReachable() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;

    /// Answers with the round trip in milliseconds, negative for a failure. By default nothing leaves the machine.
    virtual void Ping(const std::string& /*address*/, std::function<void(int milliseconds)> answer) {
        answer(IsNetworkReachable() ? 0 : -1);
    }

    virtual Haptics& GetHaptics() { return _haptics; }
    virtual StoreReview& GetStoreReview() { return _storeReview; }

private:
    Haptics _haptics;
    StoreReview _storeReview;
};
