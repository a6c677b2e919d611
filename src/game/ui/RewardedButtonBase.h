#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "sdk/gamemaster/RemoteVariables.h"
#include "sdk/runtime/AdFormat.h"

/// Starts a rewarded video for a button and boils all that can happen down to one result: watched or not.
/// It does not listen to the button itself; the button's owner calls Watch or StartRewarded when it is pressed.
class RewardedButtonBase : public Component {
public:
    using ConnectionCallback = std::function<void(bool connected)>;
    using ResultCallback = std::function<void(bool watched)>;

    /// Offline, it opens the no-internet overlay, and no result follows. Otherwise exactly one AdResulted does.
    /// Does nothing at all while an attempt is under way. An empty reason means the button's own.
    void StartRewarded(const ConnectionCallback& onConnectionChecked = {}, const std::string& reason = {});
    /// StartRewarded, with a callback for the result of this one attempt.
    void Watch(Owner owner, ResultCallback onResult, const std::string& reason = {});

    const std::string& Reason() const { return _reason; }
    virtual bool IsInteractable() const = 0;
    virtual void ToggleRewardedButton(bool interactable) = 0;

    Event<bool> AdResulted;

protected:
    /// Unless it is reusable, the button stays locked after a watched video until it is enabled again.
    RewardedButtonBase(std::string reason, bool isReusable) : _reason(std::move(reason)), _isReusable(isReusable) {}

    void OnEnable() override { ToggleRewardedButton(true); }

private:
    void WaitForVideoToStart();
    void StopWaitingForStart();
    void OnAdStarted(AdFormat format);
    void OnPauseStateChanged(bool paused);
    void OnAdRequestResult(AdFormat format, AdNetworkResult result);
    void OnAdFinished(AdFormat format, AdUserResult result);
    void FinishAttempt(AdUserResult result);

    std::string _reason;
    bool _isReusable;
    RemoteFloat _rewardedStartTimeout{"rewardedStartTimeout", 5};  ///< Seconds.
    RoutineHandle _startTimeOut;
    bool _attempting = false;
};
