/*
 * Stores the player's consent answer in the preferences and runs the consent platform's dialogue
 * as a routine. RequestConsent first updates the platform's information and then shows a form if
 * one is required. PlatformCall turns each callback into something the routine can await, and a
 * reported error into a ConsentException.
 */
#include "sdk/ads/ZorbitConsentProvider.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "sdk/ads/ConsentPlatform.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"ZorbitConsentProvider", DebugLevels::Debug};

const char* NameOf(ConsentPlatform::Status status) {
    // Indexed by the enum's value, so the names must keep the order of ConsentPlatform::Status.
    constexpr const char* kNames[] = {"Unknown", "Required", "NotRequired", "Obtained"};
    return kNames[static_cast<int>(status)];
}

/// One call to the platform, for a routine to wait on.
class PlatformCall {
public:
    ConsentPlatform::Completion Completion() const {
        // The callback holds its own share of the outcome, so it can still write there after the
        // PlatformCall is gone.
        return [outcome = _outcome](std::optional<SdkError> error) { *outcome = {true, std::move(error)}; };
    }

    // Checks once a frame until the callback has run. The PlatformCall must stay alive while this
    // is awaited.
    Routine Finish() const {
        while (!_outcome->done) co_await Wait::Frame();
        if (_outcome->error) throw ConsentException(*_outcome->error);
    }

private:
    struct Outcome {
        bool done = false;
        std::optional<SdkError> error;
    };

    std::shared_ptr<Outcome> _outcome = std::make_shared<Outcome>();
};

}  // namespace

ConsentException::ConsentException(const SdkError& error)
    : std::runtime_error(
          fmt::format("A consent error occurred with code {} and message: {}", error.code, error.description)),
      _code(error.code) {}

ConsentStatus ZorbitConsentProvider::Status() {
    return static_cast<ConsentStatus>(Preferences::Current().GetInt(kConsentStatusPrefsKey));
}

void ZorbitConsentProvider::SetStatus(ConsentStatus status) {
    Preferences::Current().SetInt(kConsentStatusPrefsKey, static_cast<int>(status));
}

bool ZorbitConsentProvider::IsConsentRequired() {
    const ConsentPlatform& platform = ExternalSdk<ConsentPlatform>::Get();
    kLog.Info(fmt::format("Consent Status {}", NameOf(platform.GetStatus())));
    return !platform.CanRequestAds();
}

// The caller's `granted` must outlive the routine. If either step throws, it is left untouched.
Routine ZorbitConsentProvider::RequestConsent(bool& granted) {
    ConsentPlatform& platform = ExternalSdk<ConsentPlatform>::Get();

    const PlatformCall update;
    platform.Update(false, update.Completion());
    // The form is not asked for until the update has succeeded.
    co_await update.Finish();

    const PlatformCall form;
    platform.LoadAndShowFormIfRequired(form.Completion());
    co_await form.Finish();

    granted = platform.CanRequestAds();
    kLog.Info(fmt::format(
        "Consent form loaded and shown successfully. \nConsent status: {} \nCan request ads {} \n Privacy option "
        "status {}",
        NameOf(platform.GetStatus()), ToText(granted),
        platform.IsPrivacyOptionsFormRequired() ? "Required" : "NotRequired"));
}
