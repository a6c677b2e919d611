#pragma once

#include "engine/core/Scope.h"
#include "sdk/navigation/PopupView.h"

class MovingCoinAnimator;
class Text;

/// Pays for a full reward bar, and perhaps shows an interstitial before the toys can be played with again.
class TryFidgetClaimPopup : public PopupView {
public:
    struct Setup {
        Ref<Text> scoreText;
        Ref<MovingCoinAnimator> movingCoinAnimator;
        Ref<Button> claimButton;
    };

    explicit TryFidgetClaimPopup(Setup setup) : _setup(std::move(setup)) {}

    /// As the popup closes, some time after the coins were credited.
    static Event<>& OnCoinsClaimed();
    /// With true on opening and false on closing.
    static Event<bool>& ClaimPopupOpened();
    /// Credits the sandbox's coin reward.
    static void Claim();

    void Open(const std::shared_ptr<PopupParams>& params) override;
    void ClosePopup() override;
    void MovingCoinAnimation();

private:
    void Awake() override;
    void OnLastCoinLanded();
    void Finish();

    Setup _setup;
    Scope _waitingForAd;
};
