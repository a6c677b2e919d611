/*
 * Follows consent from launch to the start of the ads, which wait for the form to be answered or
 * to fail unless a stored status makes it needless. The status outlives a restart, so launching
 * again tells a stored answer from one that held for a single session. Where the platform asks
 * nothing, the country and two settings decide. The remaining tests open the consent and tracking
 * overlays and the update popup, and check the answer stored, the events sent or the address
 * opened.
 */
#include "engine/ui/Text.h"
#include "local/ads/LocalConsentPlatform.h"
#include "sdk/ads/AdConsent.h"
#include "sdk/ads/ZorbitConsentProvider.h"
#include "sdk/gamemaster/ZorbGmIDFAController.h"
#include "support/SdkTest.h"

using testing::ElementsAre;

namespace {

using ConsentTest = SdkTest;
using UpdateRequiredTest = SdkTest;

TEST_F(ConsentTest, AdsWaitForTheFormOnceAndThenStartWithoutTheService) {
    Launch();
    StepSeconds(5);
    // No app key means that the network has not been started, even after 5 seconds with the form
    // open.
    EXPECT_FALSE(Network().AppKey());
    Tap("Decline");
    StepFrames(2);
    EXPECT_EQ(Network().Consent(), true) << "any answer counts as obtained";
    EXPECT_FALSE(FindButton("Decline"));

    // Makes the service's first request go unanswered. The stored status alone must then do: no
    // form, consent passed on as false, and videos still loading.
    scripted["/initialize"] = std::nullopt;
    ZorbitConsentProvider::SetStatus(ConsentStatus::Rejected);
    Restart();
    Launch();
    StepSeconds(1);
    EXPECT_FALSE(FindButton("Decline"));
    EXPECT_EQ(Network().Consent(), false);
    EXPECT_TRUE(Ads().IsRewardedVideoReady());
}

TEST_F(ConsentTest, AFailedFormStartsTheAdsButStoresNothing) {
    Launch();
    // Scripted between the launch and the step in which the form would open; later would be too
    // late.
    static_cast<LocalConsentPlatform&>(ExternalSdk<ConsentPlatform>::Get()).scriptedFormError = SdkError{3, "Broken"};
    StepSeconds(1);
    EXPECT_EQ(Network().Consent(), true);
    // Nothing was stored, so the next launch has to show the form again.
    EXPECT_EQ(ZorbitConsentProvider::Status(), ConsentStatus::Unknown);

    Restart();
    Launch();
    StepSeconds(1);
    EXPECT_TRUE(FindButton("Accept"));
}

TEST_F(ConsentTest, WhereThePlatformNeedsNoAnswerTheCountryAndTheSettingsDecide) {
    // For the US the ccpa setting starts the ads and gdpr alone does not, while BR starts them
    // with both off.
    const struct {
        std::string country;
        bool gdpr, ccpa, starts;
    } cases[] = {
        {R"("countryCode":"BR",)", false, false, true},
        {R"("countryCode":"US",)", true, false, false},
        {R"("countryCode":"US",)", false, true, true},
        {"", false, false, false},
        {"", true, false, true},
        {"", false, true, true},
    };
    for (const auto& [country, gdpr, ccpa, starts] : cases) {
        Restart();
        // The status survives the restart, so a Consented from the row before would otherwise
        // decide this one.
        ZorbitConsentProvider::SetStatus(ConsentStatus::Unknown);
        // The country fragment brings its own comma, so the joined text is valid JSON with or
        // without it.
        const std::string reply = R"("ServerReturnCode":0,"playerId":7,"gameSettings":"{}","settings":"{}"})";
        scripted["/initialize"] = HttpResponse{.status = 200, .body = "{" + country + reply};
        StartGameMaster();
        ASSERT_TRUE(ZorbGm::IsInitialized());

        bool started = false;
        // The result is read right after the call, so the callback has to run before HandleConsent
        // returns.
        AdConsent({gdpr}, {ccpa}).HandleConsent([&] { started = true; });
        EXPECT_EQ(started, starts) << country << gdpr << ccpa;
        EXPECT_EQ(ZorbitConsentProvider::Status(), starts ? ConsentStatus::Consented : ConsentStatus::Unknown);
    }
}

TEST_F(ConsentTest, TheConsentOverlayOpensItsLinkAndStoresTheAnswer) {
    LaunchWithAds();
    // Clears the status, so that Consented at the end can only come from the overlay.
    ZorbitConsentProvider::SetStatus(ConsentStatus::Unknown);
    const Ref<ContentBase> overlay = Nav::Overlay().Open("ConsentOverlay");
    StepSeconds(1);
    const auto texts = overlay->GetObject().GetAllInChildren<Text>();
    // Found by the end of its plain text; the search has to succeed, as its result is used
    // directly.
    const Ref<Text> text =
        *std::ranges::find_if(texts, [](auto& text) { return text->PlainText().ends_with("policy."); });
    // Climbs the column at x = 600 in steps of 10 until a link is hit, so the test does not depend
    // on the exact layout.
    Vec2 point{600, 0};
    while (!text->LinkAt(point) && point.y < 1920) point.y += 10;
    Input::PressPointer(point);
    Input::ReleasePointer(point);
    StepFrames(2);
    EXPECT_THAT(platform.device.openedUrls, ElementsAre(testing::EndsWith("/privacy")));

    Tap("Continue");
    StepSeconds(1);
    EXPECT_EQ(OpenOverlay(), "");
    EXPECT_EQ(ZorbitConsentProvider::Status(), ConsentStatus::Consented);
}

TEST_F(ConsentTest, TheTrackingPromptWaitsItsTurnHidesTheBannerAndClosesOnEitherAnswer) {
    LaunchWithAds();
    Ads().ToggleBannerVisibility(true);
    for (const char* answer : {"Decline", "Accept"}) {
        // Occupies the overlay first, so the tracking prompt has to queue and opens only after
        // Continue.
        Nav::Overlay().Open("AdsNotReadyOverlay");
        // The two arguments come back in the events as AtStart and IsInitial.
        ZorbGmIDFAController::IDFACustomUiAuthorizationInitiated().Raise(true, false);
        StepSeconds(1);
        Tap("Continue");
        StepSeconds(1);
        EXPECT_EQ(OpenOverlay(), "IDFAAuthorizationOverlay");
        EXPECT_FALSE(Network().IsBannerShown());
        Tap(answer);
        StepSeconds(1);
        EXPECT_EQ(OpenOverlay(), "");
        EXPECT_TRUE(Network().IsBannerShown());
    }
    // Decline is reported as Later with count 1, Accept as Allow with count 2. The engine gets
    // numbers where the attribution receiver gets text.
    EXPECT_EQ(WriteJson(Sent("engine", "ATTCustomOverlay").at(0)),
              R"({"AbTestId":0,"AbTestGroup":0,"Result":"Later","AtStart":"True","IsInitial":"False","Count":1})");
    EXPECT_EQ(
        WriteJson(Sent("attribution", "ATTCustomOverlay").at(1)),
        R"({"AbTestId":"0","AbTestGroup":"0","Result":"Allow","AtStart":"True","IsInitial":"False","Count":"2"})");
}

TEST_F(UpdateRequiredTest, ThePopupLeadsToTheStoreAndStays) {
    LaunchWithAds();
    ZorbGmControllerBase::UpdateRequired().Raise();
    StepSeconds(1);
    Tap("Update");
    StepSeconds(1);
    EXPECT_EQ(platform.device.openedUrls.size(), 1u);
    // The popup must outlast its own button, so the player cannot get past the update.
    EXPECT_EQ(Nav::Popup().ActiveContentType(), "UpdateRequiredPopup");
}

}  // namespace
