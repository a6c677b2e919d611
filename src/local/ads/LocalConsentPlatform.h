#pragma once

#include "engine/core/Event.h"
#include "sdk/ads/ConsentPlatform.h"

/// Stands in for a consent platform that asks every player once. The scene's consent form is its face.
class LocalConsentPlatform : public ConsentPlatform, public Tracked {
public:
    static constexpr char kStatusKey[] = "consentPlatformStatus";
    static constexpr char kChoiceKey[] = "consentPlatformPersonalAds";

    Status GetStatus() const override;
    void Update(bool underAgeOfConsent, Completion done) override;
    void LoadAndShowFormIfRequired(Completion done) override;

    bool IsFormShown() const { return static_cast<bool>(_formDone); }
    Event<> PictureChanged;
    /// Either answer counts as consent obtained; which it was is the platform's to keep.
    void Answer(bool personalAds);

    /// Makes the form fail with this error.
    std::optional<SdkError> scriptedFormError;

private:
    static void SetStatus(Status status);

    Completion _formDone;
};
