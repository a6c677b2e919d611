/*
 * Passes on what the platform says about the device. Only DeviceUniqueId looks elsewhere first: it
 * returns the id stored in the preferences, and asks the platform when that is empty.
 */
#include "sdk/runtime/DeviceUtility.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

std::string DeviceUtility::GetDeviceOs() {
    return Platform::Current().device.OperatingSystem();
}

std::string DeviceUtility::GetDeviceModel() {
    return Platform::Current().device.Model();
}

std::string DeviceUtility::GetDeviceUniqueId() {
    return Platform::Current().device.SecureDeviceId();
}

std::string DeviceUtility::DeviceUniqueId() {
    const std::string stored = Preferences::Current().GetString(kDeviceIdKey);
    return stored.empty() ? GetDeviceUniqueId() : stored;
}
