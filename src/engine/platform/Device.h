#pragma once

#include <string>

enum class DevicePlatform { Android, IPhone, Other };

/// The phone, as far as the game can tell.
class Device {
public:
    virtual ~Device() = default;

    virtual DevicePlatform GetPlatform() const { return DevicePlatform::Android; }
    virtual std::string AppIdentifier() const { return "com.swapsies.game"; }
    virtual std::string AppVersion() const { return "1.0"; }
    virtual std::string SecureDeviceId() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};
