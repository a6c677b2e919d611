#pragma once

#include "game/trading/BaseButtonBehaviour.h"

class RewardedButtonBehaviour3D;

/// Approves for the player and offers a video. If that is watched, the opponent approves too, whatever the deal.
class RewardedApproveButtonBehaviour : public BaseButtonBehaviour {
public:
    struct Setup {
        BaseButtonBehaviour::Setup button;
        Ref<RewardedButtonBehaviour3D> rewardedButton;
        Ref<Component> adSprite;  ///< The video's badge.
    };

    explicit RewardedApproveButtonBehaviour(Setup setup)
        : BaseButtonBehaviour(std::move(setup.button)),
          _rewardedButton(setup.rewardedButton),
          _adSprite(setup.adSprite) {}

    void Toggle(bool activate) override;

    /// The offer is over, one way or another.
    Event<> Closed;

private:
    void OnPressed(CharacterBehaviour& character) override;
    void OnAdResulted(bool watched);
    void WaitForNotice();
    void OnOverlayClosing(const std::string& contentType);
    void Approve();

    Ref<RewardedButtonBehaviour3D> _rewardedButton;
    Ref<Component> _adSprite;
};
