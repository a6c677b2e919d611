#pragma once

#include "game/data/GameContentTypes.h"
#include "game/data/PetData.h"
#include "sdk/navigation/PopupView.h"

class Image;
class RewardedButtonBehaviour;

struct PetPopupParams : PopupParams {
    /// The callback learns whether the video was watched.
    PetPopupParams(PetData pet, Owner owner, CloseAction onClosed)
        : PopupParams(GameContentTypes::kPetPopup), data(std::move(pet)) {
        SetCloseCallback(owner, std::move(onClosed));
    }

    PetData data;
};

/// Offers a pet for a video, and stays open until that was watched or the offer is declined.
class PetPopup : public PopupView {
public:
    struct Setup {
        Ref<Image> petThumbnail;
        Ref<RewardedButtonBehaviour> rewardedButtonBehaviour;
    };

    explicit PetPopup(Setup setup) : _setup(std::move(setup)) {}

    void Open(const std::shared_ptr<PopupParams>& params) override;
    void Claim();
    using PopupView::Close;
    void Close(bool success);

private:
    Setup _setup;
};
