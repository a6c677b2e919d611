#include "game/ui/settings/SettingsWithProfilePopup.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextInput.h"
#include "game/leaderboard/LeaderboardDataUlmar.h"
#include "game/leaderboard/ProfileController.h"
#include "sdk/gamemaster/PlayerNames.h"

bool SettingsWithProfilePopup::OpenPopup(const std::shared_ptr<PopupParams>& params) {
    _profile.nameInputField->SetCharacterLimit(PlayerNames::kLongest);
    ShowPicture(LeaderboardDataUlmar::Instance().ProfilePicture());
    _profile.nameInputField->SetText(LeaderboardDataUlmar::Instance().PlayerName());
    return SettingsPopup::OpenPopup(params);
}

void SettingsWithProfilePopup::ChangePictureShown(int direction) {
    const int count = ProfileController::Instance()->ProfileImages().Count();
    ShowPicture((_currentProfileSpriteIndex + direction + count) % count);
    SaveData();
}

void SettingsWithProfilePopup::SaveData() {
    ProfileController::SaveProfileInformation(_profile.nameInputField->GetText(), _currentProfileSpriteIndex);
}

void SettingsWithProfilePopup::OnPolicyButtonClicked() {
    Platform::Current().device.OpenUrl(ProfileController::Instance()->PolicyUrl());
}

void SettingsWithProfilePopup::ShowPicture(int index) {
    _currentProfileSpriteIndex = index;
    _profile.profileImage->SetSprite(ProfileController::Instance()->ProfileImages().Item(index));
}
