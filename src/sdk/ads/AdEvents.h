#pragma once

#include <string>

#include "engine/core/Event.h"
#include "sdk/runtime/AdFormat.h"
#include "sdk/runtime/EventParameters.h"

/// With the reason and parameters of the request.
using RewardedVideoFinishedEvent = Event<const std::string&, AdUserResult, const EventParameters&>;

/// What the ad wrapper reports. The game listens to ZorbAdController, which describes and repeats them.
struct AdEvents {
    Event<AdFormat, AdNetworkResult> AdRequestResult;
    Event<AdFormat> AdStarted;
    Event<AdFormat, AdUserResult> AdFinished;
    RewardedVideoFinishedEvent RewardedVideoFinished;
    Event<bool> BannerVisibilityStateChanged;
    Event<bool> RewardedVideoWatchableStateChanged;
    Event<> RewardedVideoStartRequestReceivedLocally;
    Event<> InterstitialStartAttempted;
    Event<> RewardedAttempted;
    Event<> StartedToWaitForRewardedVideo;
    Event<> StoppedToWaitForRewardedVideo;
};
