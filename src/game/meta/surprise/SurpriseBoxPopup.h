#pragma once

#include "engine/core/Scope.h"
#include "engine/scene/Scene.h"
#include "sdk/navigation/PopupView.h"

class Image;
class RewardedButtonBehaviour;
class SurpriseBoxElement;
class SurpriseBoxKeysElement;
struct SurpriseBoxData;

/// Nine shuffled chests and three keys. One video earns three more keys; after those the popup closes by itself.
class SurpriseBoxPopup : public PopupView {
public:
    struct Setup {
        Ref<SurpriseBoxKeysElement> keys;
        Ref<Transform> gridLayout;
        Template chest;  ///< Holds a SurpriseBoxElement.
        Ref<Image> bestPrizeImage;
        Ref<RewardedButtonBehaviour> rewardedVideoButton;
        Ref<GameObject> noThanksButton;
        Template puffParticle;        ///< Plays by itself and then goes.
        Template movingCoinAnimator;  ///< Holds a MovingCoinAnimator that aims at the coin counter.
        float noThanksWaitTime = 1;   ///< Seconds.
    };

    explicit SurpriseBoxPopup(Setup setup) : _setup(std::move(setup)) {}

    /// A chest's coins have been paid.
    static Event<>& RewardClaimed();

    void Open(const std::shared_ptr<PopupParams>& params) override;
    void Close() override;

    void OnRewardedButtonClick();
    void OnNoThanksButtonClicked();
    /// After so many seconds of real time.
    void CloseWindow(float duration = 2);

private:
    using Prizes = std::vector<std::shared_ptr<SurpriseBoxData>>;

    void SpawnChests(const Prizes& prizes);
    void ShowBestPrize(const Prizes& prizes);
    void OnBoxSelected(SurpriseBoxElement& box);
    void Pay(const SurpriseBoxData& prize, Vec3 position);
    void ChangeToKeys();
    void ChangeToRewardedButton();

    Setup _setup;
    Scope _whileOpen;
    Scope _keyRound;  ///< Owns the delays of one set of keys.
    bool _watchedRewarded = false;
};
