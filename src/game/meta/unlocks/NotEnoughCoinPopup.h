#pragma once

#include "game/meta/unlocks/NotEnoughCoinPopupParams.h"
#include "sdk/navigation/PopupView.h"

class Image;
class RewardedButtonBehaviour;
class Text;

/// Offers the prop that the player could not afford for a video.
class NotEnoughCoinPopup : public PopupView {
public:
    struct Setup {
        Ref<Button> btnClaim;
        Ref<Button> btnLoseIt;
        Ref<RewardedButtonBehaviour> rewardedButton;
        Ref<Image> picture;
        Ref<Text> price;
    };

    explicit NotEnoughCoinPopup(Setup setup) : _setup(std::move(setup)) {}

    bool OpenPopup(const std::shared_ptr<PopupParams>& params) override;
    void Close() override;
    void Claim();
    void LoseIt();

private:
    using Offer = std::shared_ptr<NotEnoughCoinPopupParams>;

    void OnAdResulted(const Offer& offer, bool watched);
    /// Closes the popup too, unless the end of a level already has.
    void Answer(Offer offer, bool unlocked);
    void ShowLoseIt(bool shown);
    void StopListening();

    Setup _setup;
    Offer _offer;  ///< While it is open.
};
