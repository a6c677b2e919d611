#pragma once

#include <stdexcept>

#include "engine/routines/Routine.h"
#include "sdk/runtime/ExternalSdk.h"

enum class ConsentStatus { Rejected = -1, Unknown = 0, Consented = 1 };

class ConsentException : public std::runtime_error {
public:
    explicit ConsentException(const SdkError& error);

    int Code() const { return _code; }

private:
    int _code;
};

/// Keeps the player's answer on personalised ads, and gets one from the consent platform.
class ZorbitConsentProvider {
public:
    static constexpr char kConsentStatusPrefsKey[] = "zorbAd_userConsent";

    static ConsentStatus Status();
    static void SetStatus(ConsentStatus status);

    /// True unless the platform has an answer or needs none.
    static bool IsConsentRequired();
    /// Await it: it sets `granted` once the platform is done, or throws a ConsentException.
    static Routine RequestConsent(bool& granted);
};
