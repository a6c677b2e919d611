#pragma once

#include <string>

#include "sdk/runtime/EventParameters.h"

/// What a player made of a prompt for ad tracking. Its forms add the player's A/B test, so they need the
/// game-master client to be initialised.
struct AuthorizationReport {
    std::string result;
    bool atStart = false;
    bool isInitial = false;
    int count = 0;  ///< How often the prompt has been shown.

    EventParameters AsParameters() const;
    EventTexts AsTexts() const;
    std::string AsLogLine(const std::string& eventName) const;
};
