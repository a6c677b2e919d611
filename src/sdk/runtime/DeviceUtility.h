#pragma once

#include <string>

/// What the SDK tells services about the device.
class DeviceUtility {
public:
    static constexpr char kDeviceIdKey[] = "gmDeviceId";

    static std::string GetDeviceOs();
    static std::string GetDeviceModel();
    /// Asks the platform.
    static std::string GetDeviceUniqueId();
    /// The id that the game-master client has stored, else the platform's.
    static std::string DeviceUniqueId();
};
