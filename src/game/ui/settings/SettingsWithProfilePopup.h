#pragma once

#include "game/ui/settings/SettingsPopup.h"

class Image;
class TextInput;

/// The settings, with the player's leaderboard name and avatar and a link to the privacy policy.
class SettingsWithProfilePopup : public SettingsPopup {
public:
    struct Profile {
        Ref<Image> profileImage;
        Ref<TextInput> nameInputField;
    };

    static constexpr char kContentType[] = "SettingsWithProfilePopup";

    SettingsWithProfilePopup(Setup switches, Profile profile)
        : SettingsPopup(std::move(switches)), _profile(std::move(profile)) {}

    bool OpenPopup(const std::shared_ptr<PopupParams>& params) override;

    /// Steps through the avatars, round the ends.
    void ChangePictureShown(int direction);
    void SaveData();
    void OnPolicyButtonClicked();

private:
    void ShowPicture(int index);

    Profile _profile;
    int _currentProfileSpriteIndex = 0;  ///< The chosen avatar, which is saved.
    int _shownProfileSpriteIndex = 0;    ///< Always one of the images.
};
