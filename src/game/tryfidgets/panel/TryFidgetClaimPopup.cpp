/*
 * Pays the reward for a full bar. Open turns the game's input off and shows the amount; the claim
 * button starts the coin animation, which is handed Claim to credit the coins. After the last coin
 * an interstitial may run, then Finish closes the popup and announces the claim. Each Open needs
 * its ClosePopup, because the input stays off in between.
 */
#include "game/tryfidgets/panel/TryFidgetClaimPopup.h"

#include "engine/core/Slot.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"
#include "game/flow/InterstitialController.h"
#include "game/foundation/InputController.h"
#include "game/ui/hud/MovingCoinAnimator.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/InternetConnectionController.h"

namespace {

constexpr float kAdPatienceSeconds = 4;

struct ClaimEvents {
    Event<> coinsClaimed;
    Event<bool> opened;
};

}  // namespace

Event<>& TryFidgetClaimPopup::OnCoinsClaimed() {
    return Slot<ClaimEvents>().coinsClaimed;
}

Event<bool>& TryFidgetClaimPopup::ClaimPopupOpened() {
    return Slot<ClaimEvents>().opened;
}

void TryFidgetClaimPopup::Claim() {
    PlayerData::AddCurrency(GameConfig::PopItCurrencyRewardValue().Value());
}

void TryFidgetClaimPopup::Awake() {
    _setup.claimButton->Clicked.Subscribe(this, &TryFidgetClaimPopup::MovingCoinAnimation);
}

void TryFidgetClaimPopup::Open(const std::shared_ptr<PopupParams>& params) {
    InputController::Instance()->Toggle(false);
    _setup.scoreText->SetText(ToText(GameConfig::PopItCurrencyRewardValue().Value()));
    // MovingCoinAnimation left it off, so that one opening cannot pay twice.
    _setup.claimButton->SetInteractable(true);
    PopupView::Open(params);
    ClaimPopupOpened().Raise(true);
}

void TryFidgetClaimPopup::ClosePopup() {
    InputController::Instance()->Toggle(true);
    PopupView::ClosePopup();
    ClaimPopupOpened().Raise(false);
}

void TryFidgetClaimPopup::MovingCoinAnimation() {
    _setup.claimButton->SetInteractable(false);
    _setup.movingCoinAnimator->Move(Claim, [this] { OnLastCoinLanded(); });
}

void TryFidgetClaimPopup::OnLastCoinLanded() {
    if (!InternetConnectionController::HasConnection() || !InterstitialController::IsInterstitialReady())
        return Finish();

    const auto finish = [this] { Finish(); };
    // Listening starts before the ad, so an early end is not missed; the timer covers an ad that
    // never reports.
    ZorbAdController::AdFinished().Subscribe(_waitingForAd, finish);
    CoroutineController::DoAfterGivenTime(_waitingForAd, kAdPatienceSeconds, finish);
    ZorbAdController::Instance()->StartInterstitial();
}

void TryFidgetClaimPopup::Finish() {
    // Ends first what still waits, or the slower of ad and timer would finish a second time.
    _waitingForAd.End();
    ClosePopup();
    OnCoinsClaimed().Raise();
}
