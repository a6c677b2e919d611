/*
 * Shows a pack offer, holding it back while an interstitial is due, and records the player's
 * answer as the popup's result. Claiming succeeds only through a watched ad, while turning the
 * pack down raises an event before the popup closes.
 */
#include "game/meta/packs/ItemPackPopup.h"

#include "game/data/GameConfig.h"
#include "game/meta/ItemPackPopupParams.h"
#include "game/meta/packs/ItemPackElement.h"
#include "game/ui/RewardedButtonBehaviour.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/InternetConnectionController.h"

namespace {

struct ItemPackEvents {
    Event<bool> loseItButtonClicked;
};

bool IsInterstitialComing() {
    return GameConfig::NewInterstitialSystemEnabled() && ZorbAdController::Instance()->IsInterstitialReady() &&
           InternetConnectionController::HasConnection();
}

}  // namespace

Event<bool>& ItemPackPopup::LoseItButtonClicked() {
    return Slot<ItemPackEvents>().loseItButtonClicked;
}

bool ItemPackPopup::OpenPopup(const std::shared_ptr<PopupParams>& params) {
    SetIsSuccess(false);
    if (!IsInterstitialComing()) return PopupView::OpenPopup(params);

    const auto show = [this, params] {
        // The ad's end and the 2.5 timer share this scope, so whichever comes first ends the wait
        // for both and the popup does not open twice.
        _waitForAd.End();
        PopupView::OpenPopup(params);
    };
    ZorbAdController::AdFinished().Subscribe(_waitForAd, show);
    CoroutineController::DoAfterGivenTime(_waitForAd, 2.5f, show);
    return true;
}

void ItemPackPopup::Open(const std::shared_ptr<PopupParams>& params) {
    // The cast to a reference throws std::bad_cast if the params carry no pack.
    ItemPackElement::Fill(_setup.itemPackElements, dynamic_cast<const ItemPackPopupParams&>(*params).Pack);
    _setup.rewardedButtonBehaviour->ToggleRewardedButton(true);
    PopupView::Open(params);
}

void ItemPackPopup::Claim() {
    _setup.rewardedButtonBehaviour->Watch(this, [this](bool watched) {
        // The popup may have been closed while the ad ran, and a late result must not close it
        // again.
        if (watched && GetObject().IsActiveSelf()) CloseWith(true);
    });
}

void ItemPackPopup::OnLoseItButtonClicked() {
    LoseItButtonClicked().Raise(false);
    CloseWith(false);
}

void ItemPackPopup::CloseWith(bool success) {
    SetIsSuccess(success);
    ClosePopup();
}
