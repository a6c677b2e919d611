#pragma once

#include "game/tryfidgets/panel/TryFidgetsUnlockBehaviour.h"

class RewardedButtonBehaviour;
class Text;

/// The lock that gives a sandbox toy for a video, or for several while they are counted.
class TryFidgetsRewardedUnlockBehaviour : public TryFidgetsUnlockBehaviour {
public:
    /// Both video buttons start inactive; the lock shows the one it uses.
    struct Setup {
        BaseUnlockBehaviour::Setup lock;
        Ref<RewardedButtonBehaviour> rewardedButton;
        Ref<RewardedButtonBehaviour> countableRewardedButton;
        Ref<Text> countableRewardedText;
    };

    explicit TryFidgetsRewardedUnlockBehaviour(Setup setup)
        : TryFidgetsUnlockBehaviour(setup.lock), _setup(std::move(setup)) {}

private:
    void InitializeLockInternal() override;
    void TryLock() override;

    void InitButtons();
    void OnRewardedButtonClick();
    void OnAdResulted(bool watched);
    /// Counts one more video, and tells whether that was the last.
    bool IsWatchedAdEnough();
    /// A copy of the toy's saved record, which is made if there is none.
    TryFidgetObjectData Progress() const;
    void ShowProgress(const TryFidgetObjectData& progress);

    Setup _setup;
};
