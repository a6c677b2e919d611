#pragma once

#include "sdk/navigation/PopupView.h"

class Button;

/// The vibration and sound switches. Each is a pair of buttons, of which the one that tells the state is shown.
class SettingsPopup : public PopupView {
public:
    struct Setup {
        Ref<Button> btnVibrationOn;
        Ref<Button> btnVibrationOff;
        Ref<Button> btnSoundOn;
        Ref<Button> btnSoundOff;
    };

    explicit SettingsPopup(Setup setup) : _switches(std::move(setup)) {}

    bool OpenPopup(const std::shared_ptr<PopupParams>& params) override;

    void VibrationOn() { SetVibration(true); }
    void VibrationOff() { SetVibration(false); }
    void SoundOn() { SetSound(true); }
    void SoundOff() { SetSound(false); }
    void UpdateVibrationButtons();
    /// Shows neither while the game has no sound.
    void UpdateSoundButtons();

protected:
    void OnAttached() override;

private:
    void SetVibration(bool on);
    void SetSound(bool on);

    Setup _switches;
};
