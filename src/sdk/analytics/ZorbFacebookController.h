#pragma once

#include <string>

#include "sdk/runtime/EventParameters.h"

/// Sends app events to the social network's SDK, and every paid ad impression as a purchase.
class ZorbFacebookController {
public:
    /// Called once, after the scene is built.
    static void Initialize();
    static void ActivateApp();

    static void SendCustomEvent(const std::string& eventKey, const EventParameters& parameters = {});
    static void SendLevelReachedEvent(int level);
};
