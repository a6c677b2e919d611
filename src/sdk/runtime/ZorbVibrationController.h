#pragma once

#include "engine/platform/Haptics.h"

/// Plays short haptic impacts while the player has vibration on, as is the default.
class ZorbVibrationController {
public:
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool enabled);
    /// Stores the switch and passes it on to the device.
    static void SetHapticsActive(bool active);

    static void StartSoftHaptic() { StartHapticPattern(HapticPreset::SoftImpact); }
    static void StartLightHaptic() { StartHapticPattern(HapticPreset::LightImpact); }
    static void StartMediumHaptic() { StartHapticPattern(HapticPreset::MediumImpact); }
    static void StartHeavyHaptic() { StartHapticPattern(HapticPreset::HeavyImpact); }

private:
    static void StartHapticPattern(HapticPreset preset);
};
