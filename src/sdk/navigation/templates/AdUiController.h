#pragma once

#include "engine/core/Lifetime.h"
#include "sdk/runtime/AdFormat.h"

/// Shows the loading overlay while a rewarded video is awaited, and says so when none has come.
class AdUiController : public Tracked {
public:
    /// Called once, before the scene is built.
    static void Initialize();

private:
    void OnStartedToWait();
    void OnStoppedToWait();
    void OnAdFinished(AdFormat format, AdUserResult result);

    bool _waiting = false;
};
