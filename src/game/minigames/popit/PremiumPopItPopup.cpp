/*
 * Makes an offer and settles it once. A watched video closes it with success, the decline button
 * without; both pass through Close(bool), which answers only while the offer stands.
 */
#include "game/minigames/popit/PremiumPopItPopup.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "game/minigames/popit/PremiumPopItPopupParams.h"
#include "game/ui/RewardedButtonBehaviour.h"

void PremiumPopItPopup::Awake() {
    _setup.rewardedButton->RewardedButton().Clicked.Subscribe(this, &PremiumPopItPopup::Claim);
    _setup.declineButton->Clicked.Subscribe(this, [this] { Close(false); });
}

void PremiumPopItPopup::Open(const std::shared_ptr<PopupParams>& params) {
    // Closing through Close() alone therefore leaves the result at no success.
    SetIsSuccess(false);
    _isOffering = true;
    if (const auto offer = std::dynamic_pointer_cast<PremiumPopItPopupParams>(params)) {
        _setup.thumbnail->SetSprite(Assets::GetSprite(offer->premiumPopItData->premiumBoard.thumbnail));
    }
    PopupView::Open(params);
}

void PremiumPopItPopup::Claim() {
    _setup.rewardedButton->Watch(this, [this](bool watched) {
        // After an unwatched video the popup stays open for another try or a refusal.
        if (watched) Close(true);
    });
}

void PremiumPopItPopup::Close(bool success) {
    if (!_isOffering) return;
    SetIsSuccess(success);
    Close();
}

void PremiumPopItPopup::Close() {
    _isOffering = false;
    PopupView::Close();
}
