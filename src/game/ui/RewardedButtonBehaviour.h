#pragma once

#include "engine/ui/Button.h"
#include "game/ui/RewardedButtonBase.h"

/// The rewarded video behind a button of the interface.
class RewardedButtonBehaviour : public RewardedButtonBase {
public:
    struct Setup {
        Ref<Button> button;
        std::string reason;  ///< What the video is for, as analytics will name it.
        bool isReusable = false;
    };

    explicit RewardedButtonBehaviour(Setup setup)
        : RewardedButtonBase(std::move(setup.reason), setup.isReusable), _rewardedButton(setup.button) {}

    Button& RewardedButton() const { return *_rewardedButton; }
    bool IsInteractable() const override { return _rewardedButton->IsInteractable(); }
    void ToggleRewardedButton(bool interactable) override { _rewardedButton->SetInteractable(interactable); }

private:
    Ref<Button> _rewardedButton;
};
