/*
 * Offers a prop for a video and reports the outcome through the offer's callback. Claim starts the
 * video, and a watched one is answered with true after a short delay; LoseIt answers with false at
 * once. The video's path carries its own pointer to the offer, so a late answer goes to the
 * callback it belongs to even if _offer has changed since.
 */
#include "game/meta/unlocks/NotEnoughCoinPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PropData.h"
#include "game/foundation/KiloFormatter.h"
#include "game/ui/RewardedButtonBehaviour.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

constexpr float kGrantDelay = 1;  ///< Real seconds.

}  // namespace

bool NotEnoughCoinPopup::OpenPopup(const std::shared_ptr<PopupParams>& params) {
    // Opening again without a close in between would otherwise subscribe twice and handle one
    // press twice.
    StopListening();
    _setup.btnClaim->Clicked.Subscribe(this, &NotEnoughCoinPopup::Claim);
    _setup.btnLoseIt->Clicked.Subscribe(this, &NotEnoughCoinPopup::LoseIt);
    ShowLoseIt(true);
    // Params of another type leave the offer null: picture and price keep their old content, and
    // Answer has no callback to run.
    _offer = std::dynamic_pointer_cast<NotEnoughCoinPopupParams>(params);
    if (_offer) {
        _setup.picture->SetSprite(_offer->Prop.Sprite());
        _setup.price->SetText(KiloFormatter::KiloFormat(_offer->Prop.GetValue()));
    }
    PopupView::OpenPopup(params);
    _setup.rewardedButton->ToggleRewardedButton(true);
    return true;
}

void NotEnoughCoinPopup::Close() {
    _offer.reset();
    StopListening();
    _setup.rewardedButton->ToggleRewardedButton(false);
    PopupView::Close();
}

void NotEnoughCoinPopup::Claim() {
    Log::Info("Claim button clicked");
    _setup.rewardedButton->Watch(this, [this, offer = _offer](bool watched) { OnAdResulted(offer, watched); });
}

void NotEnoughCoinPopup::LoseIt() {
    Log::Info("LoseIt button clicked");
    Answer(_offer, false);
}

void NotEnoughCoinPopup::OnAdResulted(const Offer& offer, bool watched) {
    Log::Info("OnAdResulted watched:" + ToText(watched));
    _setup.btnLoseIt->SetInteractable(_setup.rewardedButton->IsInteractable());
    if (!watched) return;
    // Withdrawn during the grant delay, so that the player cannot refuse an offer that is about to
    // be granted.
    ShowLoseIt(false);
    CoroutineController::DoAfterGivenTime(this, kGrantDelay, [this, offer] { Answer(offer, true); });
}

// Taken by value because LoseIt passes _offer itself, which Close resets.
void NotEnoughCoinPopup::Answer(Offer offer, bool unlocked) {
    if (offer && offer->OnUnlockCallback) offer->OnUnlockCallback(unlocked, offer->Prop);
    // Tested after the callback, which may have closed the popup or opened it for another offer;
    // that newer offer must stay up.
    if (offer == _offer && GetObject().IsActiveSelf()) Close();
}

void NotEnoughCoinPopup::ShowLoseIt(bool shown) {
    _setup.btnLoseIt->GetObject().SetActive(shown);
    _setup.btnLoseIt->SetInteractable(shown);
}

void NotEnoughCoinPopup::StopListening() {
    _setup.btnClaim->Clicked.UnsubscribeAll(this);
    _setup.btnLoseIt->Clicked.UnsubscribeAll(this);
}
