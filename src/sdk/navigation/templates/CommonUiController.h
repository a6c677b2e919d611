#pragma once

#include "engine/core/Lifetime.h"

/// Opens the update popup and the tracking pre-prompt when the SDK calls for them.
class CommonUiController : public Tracked {
public:
    /// Called once, before the scene is built.
    static void Initialize();

private:
    void OnAuthorizationInitiated(bool openedAtStart, bool isInitial);
    void OpenAuthorizationOverlay();

    // Of the last request.
    bool _openedAtStart = false;
    bool _isInitial = false;
};
