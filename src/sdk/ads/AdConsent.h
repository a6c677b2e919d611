#pragma once

#include "engine/routines/Routines.h"
#include "sdk/ads/AdSettings.h"

/// Settles the player's consent to personalised ads, which the ad network's start waits for.
class AdConsent : public Tracked {
public:
    AdConsent(ConsentSettings gdpr, ConsentSettings ccpa) : _gdpr(gdpr), _ccpa(ccpa) {}

    /// Uses the stored answer if the platform needs no new one; else decides once the player's country is known.
    /// The callback runs after every answer from now on.
    void HandleConsent(Action callback);
    void SetConsent(bool value, bool save);
    /// Asks through the consent platform. If that fails the ads start all the same, and the next launch asks again.
    Routine RequestConsent();

private:
    void HandleByRegion();

    ConsentSettings _gdpr;
    ConsentSettings _ccpa;
    Action _callback;
    bool _adsStarted = false;
};
