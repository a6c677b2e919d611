/*
 * Shows the offered pet and closes as a success only after its video was watched.
 */
#include "game/meta/pets/PetPopup.h"

#include "engine/ui/Image.h"
#include "game/ui/RewardedButtonBehaviour.h"

void PetPopup::Open(const std::shared_ptr<PopupParams>& params) {
    // Cleared on every opening, so that a success from an earlier offer does not carry over.
    SetIsSuccess(false);
    if (const auto offer = std::dynamic_pointer_cast<PetPopupParams>(params)) {
        _setup.petThumbnail->SetSprite(offer->data.Thumbnail);
    }
    PopupView::Open(params);
}

void PetPopup::Claim() {
    _setup.rewardedButtonBehaviour->Watch(this, [this](bool watched) {
        // An unwatched video changes nothing, and Claim can be called again.
        if (watched) Close(true);
    });
}

void PetPopup::Close(bool success) {
    SetIsSuccess(success);
    Close();
}
