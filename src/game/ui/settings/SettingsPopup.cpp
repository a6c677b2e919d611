/*
 * Works two on/off switches, each made of a pair of buttons. A click on either button goes to a
 * setter, which stores the new state and then refreshes the pair from what was stored, so the
 * buttons keep no state of their own.
 */
#include "game/ui/settings/SettingsPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "sdk/runtime/ZorbVibrationController.h"

void SettingsPopup::OnAttached() {
    // The handlers are crossed on purpose: the On button shows that vibration is on, so clicking
    // it turns vibration off.
    _switches.btnVibrationOn->Clicked.Subscribe(this, &SettingsPopup::VibrationOff);
    _switches.btnVibrationOff->Clicked.Subscribe(this, &SettingsPopup::VibrationOn);
    _switches.btnSoundOn->Clicked.Subscribe(this, &SettingsPopup::SoundOff);
    _switches.btnSoundOff->Clicked.Subscribe(this, &SettingsPopup::SoundOn);
}

bool SettingsPopup::OpenPopup(const std::shared_ptr<PopupParams>& params) {
    // Both pairs are refreshed before the popup opens, as the settings may have changed since it
    // was last shown.
    UpdateVibrationButtons();
    UpdateSoundButtons();
    return PopupView::OpenPopup(params);
}

void SettingsPopup::UpdateVibrationButtons() {
    _switches.btnVibrationOn->GetObject().SetActive(ZorbVibrationController::VibrationEnabled());
    _switches.btnVibrationOff->GetObject().SetActive(!ZorbVibrationController::VibrationEnabled());
}

void SettingsPopup::UpdateSoundButtons() {
    _switches.btnSoundOn->GetObject().SetActive(GameConfig::SoundEnabled() && PlayerData::Sound());
    _switches.btnSoundOff->GetObject().SetActive(GameConfig::SoundEnabled() && !PlayerData::Sound());
}

void SettingsPopup::SetVibration(bool on) {
    ZorbVibrationController::SetHapticsActive(on);
    UpdateVibrationButtons();
}

void SettingsPopup::SetSound(bool on) {
    PlayerData::SetSound(on);
    // Must follow SetSound, because the refresh reads the stored value back.
    UpdateSoundButtons();
}
