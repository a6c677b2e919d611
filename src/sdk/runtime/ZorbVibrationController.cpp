/*
 * Keeps the player's vibration switch in the preferences and plays haptic presets on the device
 * while it is on.
 */
#include "sdk/runtime/ZorbVibrationController.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace {

constexpr char kEnabledKey[] = "zorbitVibrationEnabled";

}  // namespace

bool ZorbVibrationController::VibrationEnabled() {
    // A missing entry reads as 1, so vibration is on until it is switched off.
    return Preferences::Current().GetInt(kEnabledKey, 1) == 1;
}

void ZorbVibrationController::SetVibrationEnabled(bool enabled) {
    Preferences::Current().SetBool(kEnabledKey, enabled);
}

void ZorbVibrationController::SetHapticsActive(bool active) {
    SetVibrationEnabled(active);
    Platform::Current().device.GetHaptics().SetEnabled(active);
}

void ZorbVibrationController::StartHapticPattern(HapticPreset preset) {
    // Read from the preferences on each call, so a change takes effect with the next haptic.
    if (!VibrationEnabled()) return;
    Haptics& haptics = Platform::Current().device.GetHaptics();
    haptics.Stop();
    haptics.SetFallback(preset);
    haptics.Play(preset);
}
