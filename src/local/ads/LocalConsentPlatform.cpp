/*
 * Keeps the consent status in the preferences. Update turns an unknown status into a required one,
 * LoadAndShowFormIfRequired then shows the form by holding on to the caller's completion, and
 * Answer stores the choice and runs that completion.
 */
#include "local/ads/LocalConsentPlatform.h"

#include "engine/platform/Preferences.h"
#include "engine/routines/Routines.h"

ConsentPlatform::Status LocalConsentPlatform::GetStatus() const {
    const auto status = static_cast<Status>(Preferences::Current().GetInt(kStatusKey));
    // A stored number outside the known range reads as Unknown, which the next Update turns into
    // Required.
    return status >= Status::Unknown && status <= Status::Obtained ? status : Status::Unknown;
}

void LocalConsentPlatform::Update(bool /*underAgeOfConsent*/, Completion done) {
    Routines::After(this, Wait::Frame(), [this, done] {
        if (GetStatus() == Status::Unknown) SetStatus(Status::Required);
        done({});
    });
}

void LocalConsentPlatform::LoadAndShowFormIfRequired(Completion done) {
    Routines::After(this, Wait::Frame(), [this, done] {
        if (scriptedFormError || GetStatus() != Status::Required) return done(scriptedFormError);
        _formDone = done;
        PictureChanged.Raise();
    });
}

void LocalConsentPlatform::Answer(bool personalAds) {
    // Taken out first, so a second answer finds nothing to do and IsFormShown is already false
    // when PictureChanged is raised.
    const Completion done = std::exchange(_formDone, nullptr);
    if (!done) return;
    Preferences::Current().SetBool(kChoiceKey, personalAds);
    SetStatus(Status::Obtained);
    PictureChanged.Raise();
    done({});
}

void LocalConsentPlatform::SetStatus(Status status) {
    Preferences::Current().SetInt(kStatusKey, static_cast<int>(status));
}
