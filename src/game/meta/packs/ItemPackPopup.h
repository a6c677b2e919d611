#pragma once

#include <vector>

#include "engine/core/Scope.h"
#include "sdk/navigation/PopupView.h"

class ItemPackElement;
class RewardedButtonBehaviour;

/// Offers a pack for a video. It only reports the player's choice; whoever opened it grants the props.
class ItemPackPopup : public PopupView {
public:
    struct Setup {
        std::vector<Ref<ItemPackElement>> itemPackElements;
        Ref<RewardedButtonBehaviour> rewardedButtonBehaviour;
    };

    explicit ItemPackPopup(Setup setup) : _setup(std::move(setup)) {}

    static Event<bool>& LoseItButtonClicked();

    /// Under the new interstitial system it first lets an interstitial that is ready have its turn.
    bool OpenPopup(const std::shared_ptr<PopupParams>& params) override;
    void Open(const std::shared_ptr<PopupParams>& params) override;

    void Claim();
    void OnLoseItButtonClicked();
    void CloseWith(bool success);

private:
    Setup _setup;
    Scope _waitForAd;
};
