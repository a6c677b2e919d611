/*
 * Extends the settings popup with the player's name and avatar, loading both on opening and saving
 * them together. Two indices are kept apart: the chosen avatar, which is saved, and the one on
 * screen, from which stepping starts.
 */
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
    const LeaderboardDataUlmar& own = LeaderboardDataUlmar::Instance();
    // An avatar that this version lacks stays chosen until the player steps to another.
    _currentProfileSpriteIndex = own.ProfilePicture();
    ShowPicture(own.ShownProfilePicture(ProfileController::Instance()->ProfileImages()));
    _profile.nameInputField->SetText(own.PlayerName());
    // The base opens the popup last, once the profile is filled in.
    return SettingsPopup::OpenPopup(params);
}

void SettingsWithProfilePopup::ChangePictureShown(int direction) {
    const int count = ProfileController::Instance()->ProfileImages().Count();
    // Adding count keeps the remainder from going negative: with 5 images, a step of -1 from 0
    // gives 4, and a step of 1 from 4 gives 0.
    _currentProfileSpriteIndex = (_shownProfileSpriteIndex + direction + count) % count;
    ShowPicture(_currentProfileSpriteIndex);
    // This also saves the name as it now stands in the input field.
    SaveData();
}

void SettingsWithProfilePopup::SaveData() {
    ProfileController::SaveProfileInformation(_profile.nameInputField->GetText(), _currentProfileSpriteIndex);
}

void SettingsWithProfilePopup::OnPolicyButtonClicked() {
    Platform::Current().device.OpenUrl(ProfileController::Instance()->PolicyUrl());
}

void SettingsWithProfilePopup::ShowPicture(int index) {
    _shownProfileSpriteIndex = index;
    // The index must be that of an existing image, which the modulo in ChangePictureShown ensures
    // for single steps.
    _profile.profileImage->SetSprite(ProfileController::Instance()->ProfileImages().Item(index));
}
