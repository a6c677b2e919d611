#pragma once

#include <optional>

enum class HapticPreset { SoftImpact, LightImpact, MediumImpact, HeavyImpact };

/// The device's vibration motor. This class stands in for one: it only remembers what it was asked.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void SetEnabled(bool enabled) { _enabled = enabled; }
    /// What to play on a motor that cannot shape its pulses.
    virtual void SetFallback(HapticPreset /*preset*/) {}
    virtual void Stop() { _playing.reset(); }
    virtual void Play(HapticPreset preset) {
        if (_enabled) _playing = preset;
    }

    /// The last preset played, unless it was stopped.
    std::optional<HapticPreset> Playing() const { return _playing; }

private:
    bool _enabled = true;
    std::optional<HapticPreset> _playing;
};
