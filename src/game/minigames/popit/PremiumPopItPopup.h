#pragma once

#include "sdk/navigation/PopupView.h"

class Image;
class RewardedButtonBehaviour;

/// Offers to play the coming pop-it level on a premium board, for a video. It succeeds when that was watched.
class PremiumPopItPopup : public PopupView {
public:
    struct Setup {
        Ref<Image> thumbnail;
        Ref<RewardedButtonBehaviour> rewardedButton;
        Ref<Button> declineButton;
    };

    explicit PremiumPopItPopup(Setup setup) : _setup(std::move(setup)) {}

    void Open(const std::shared_ptr<PopupParams>& params) override;
    void Claim();
    void Close() override;
    void Close(bool success);

private:
    void Awake() override;

    Setup _setup;
    bool _isOffering = false;  ///< An answer that comes once it is closing changes nothing.
};
