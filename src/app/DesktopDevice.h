#pragma once

#include <filesystem>

#include "engine/platform/Device.h"

/// This machine, presenting itself as the Android phone that the SDK expects.
class DesktopDevice : public Device {
public:
    /// Its id is drawn once and then kept in the file.
    DesktopDevice(const std::filesystem::path& idFile, bool online);

    std::string SecureDeviceId() const override { return _id; }
    bool IsNetworkReachable() const override { return _online; }
    /// There is no store to go to, so the address is only logged.
    void OpenUrl(const std::string& url) override;

    void SetOnline(bool online) { _online = online; }

private:
    std::string _id;
    bool _online;
};
