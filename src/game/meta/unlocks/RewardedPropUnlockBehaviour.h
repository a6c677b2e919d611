#pragma once

#include "game/meta/unlocks/PropUnlockBehaviour.h"

class RewardedButtonBehaviour;
class Text;

/// The lock that gives its prop for a video, or for several while they are counted.
class RewardedPropUnlockBehaviour : public PropUnlockBehaviour {
public:
    /// Both video buttons start inactive; the lock shows the one it uses.
    struct Setup {
        PropUnlockBehaviour::Setup card;
        Ref<RewardedButtonBehaviour> rewardedButton;
        Ref<RewardedButtonBehaviour> countableRewardedButton;
        Ref<Text> countableRewardedText;
    };

    explicit RewardedPropUnlockBehaviour(Setup setup)
        : PropUnlockBehaviour(setup.card, UnlockType::Coin), _setup(std::move(setup)) {}

private:
    void Prepare() override;
    void TryLock() override;
    bool UnlockItem() override;

    void OnRewardedButtonClick();
    void OnAdResulted(bool watched);
    /// Counts one more video, and tells whether that was the last.
    bool CountVideo();
    void ShowProgress(int watched);

    Setup _setup;
};
