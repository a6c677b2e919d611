#pragma once

#include "engine/core/Log.h"

/// A setting of the social network's ads that only iOS has.
class FBAdSettingsNativeAccess {
public:
    static void SetAdvertiserTrackingEnabled(bool /*enabled*/) {
        Log::Info("This method only works on real iOS device.");
    }
};
