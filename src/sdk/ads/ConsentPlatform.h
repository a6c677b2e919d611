#pragma once

#include <functional>
#include <optional>

#include "sdk/runtime/ExternalSdk.h"

/// The platform that knows whether a player must be asked for consent to ads, and that asks.
class ConsentPlatform {
public:
    enum class Status { Unknown, Required, NotRequired, Obtained };
    using Completion = std::function<void(std::optional<SdkError> error)>;

    virtual ~ConsentPlatform() = default;

    /// Unknown until the first update. It lasts across launches.
    virtual Status GetStatus() const { return Status::NotRequired; }
    virtual bool IsPrivacyOptionsFormRequired() const { return false; }
    bool CanRequestAds() const { return GetStatus() == Status::NotRequired || GetStatus() == Status::Obtained; }

    virtual void Update(bool /*underAgeOfConsent*/, Completion done) { done({}); }
    /// Done once the player has answered, or has no need to.
    virtual void LoadAndShowFormIfRequired(Completion done) { done({}); }
};
