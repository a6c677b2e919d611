/*
 * Connects the ad, consent and analytics controllers to local implementations and adds the screens
 * that go with them. BeforeScene starts the two navigation templates, Build fills the scene with
 * ads, then analytics, then the SDK's screens, and AfterScene starts three further controllers.
 * FromEnvironment prepares the settings that Build passes on.
 */
#include "scenes/sdk/SdkScene.h"

#include <cstdlib>

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "local/ads/LocalAdNetwork.h"
#include "local/ads/LocalConsentPlatform.h"
#include "local/analytics/EventJournal.h"
#include "local/analytics/LocalReceivers.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"
#include "scenes/sdk/ConsentForm.h"
#include "scenes/sdk/PlaceholderAds.h"
#include "scenes/sdk/SdkScreens.h"
#include "sdk/ads/ZorbAd.h"
#include "sdk/ads/ZorbAdController.h"
#include "sdk/analytics/ZorbAnalyticsController.h"
#include "sdk/analytics/ZorbFacebookController.h"
#include "sdk/analytics/ZorbGMAppsFlyerController.h"
#include "sdk/analytics/ZorbitRevenueTrackerController.h"
#include "sdk/gamemaster/ZorbGmIDFAController.h"
#include "sdk/navigation/templates/AdUiController.h"
#include "sdk/navigation/templates/CommonUiController.h"
#include "sdk/runtime/ZorbRateUsController.h"

namespace {

/// A video's result comes a moment after the video has gone. Until then nothing can be pressed, or a quick "No thanks"
/// would throw away a reward that is already earned.
void BuildVideoResultBlocker(GameObject& root) {
    GameObject& blocker = Canvas::Create(root, "VideoResultBlocker", CanvasOrder::kVideoResultBlocker).GetObject();
    blocker.SetActive(false);
    // The sheet has no colour of its own; it is there to catch touches.
    Panels::Sheet(blocker, kClear);
    // The blocker comes up as a rewarded video starts and leaves with AdFinished, whatever the
    // result. Each such start therefore needs its finish, or the game would take no more presses.
    // Other formats leave the blocker as it is.
    ZorbAdController::AdStarted().Subscribe(blocker, [&blocker](AdFormat format) {
        if (format == AdFormat::RewardedVideo) blocker.SetActive(true);
    });
    ZorbAdController::AdFinished().Subscribe(blocker, [&blocker](AdFormat format, AdUserResult) {
        if (format == AdFormat::RewardedVideo) blocker.SetActive(false);
    });
}

void BuildAds(GameObject& root, const std::string& appKey) {
    // The one key is for production on Android. It is filed under the running app's own
    // identifier, so it does not depend on a name written down here.
    const PlatformSettings keys{.Android = {{AdEnvironment::Production, {appKey}}}};
    GameObject& ads = root.AddChild("Ads");
    ads.Add<ZorbAd>({
        .AdUnitKeys = {{Platform::Current().device.AppIdentifier(), keys}},
        // Without these, ads would wait for the consent overlay, which nothing opens.
        .GDPR = {.AutoConsent = true},
        .CCPA = {.AutoConsent = true},
        .RewardedVideo = {.ExtendNextInterstitialDateByRewardedDuration = true},
    });
    ads.Add<ZorbAdController>();

    BuildVideoResultBlocker(root);
    // Install returns the implementation it puts in place, so the placeholder screens follow the
    // same object that the SDK talks to.
    BuildPlaceholderAds(root, ExternalSdk<AdMediation>::Install<LocalAdNetwork>());
    BuildConsentForm(root, ExternalSdk<ConsentPlatform>::Install<LocalConsentPlatform>());
}

void BuildAnalytics(GameObject& root, const SdkSettings& settings) {
    // The receivers go in ahead of the controllers, so they are in place for whatever those send
    // as they start.
    InstallLocalReceivers(settings.dataDir / EventJournal::kFileName);
    GameObject& analytics = root.AddChild("Analytics");
    analytics.Add<ZorbAnalyticsController>();
    analytics.Add<ZorbGMAppsFlyerController>({.developerKey = settings.attributionKey});
    analytics.Add<ZorbitRevenueTrackerController>({});
}

}  // namespace

SdkSettings SdkSettings::FromEnvironment(std::filesystem::path dataDir) {
    SdkSettings settings{.dataDir = std::move(dataDir)};
    // An unset variable gives null and a set but blank one gives an empty text; both keep the
    // default. The null test has to come first, since the second test reads through the pointer.
    if (const char* key = std::getenv("SWAPSIES_AD_APP_KEY"); key && *key) settings.adAppKey = key;
    if (const char* key = std::getenv("SWAPSIES_ATTRIBUTION_KEY"); key && *key) settings.attributionKey = key;
    return settings;
}

void SdkScene::BeforeScene() {
    CommonUiController::Initialize();
    AdUiController::Initialize();
}

void SdkScene::Build(GameObject& root, const SdkSettings& settings) {
    BuildAds(root, settings.adAppKey);
    BuildAnalytics(root, settings);
    AddSdkScreens();
}

void SdkScene::AfterScene() {
    ZorbGmIDFAController::Initialize();
    ZorbFacebookController::Initialize();
    ZorbRateUsController::Initialize();
}
