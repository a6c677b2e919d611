/*
 * Builds the widgets of six SDK screens and registers a builder for each under its content type. A
 * builder lays out its card, adds the SDK's view component to the screen and connects the buttons,
 * if it has them, to that view's handlers, so the behaviour stays in the view. Three of the
 * screens share BuildNotice; the loading card, the tracking request and the consent text have
 * layouts of their own.
 */
#include "scenes/sdk/SdkScreens.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/LoadingDots.h"
#include "scenes/screens/Screens.h"
#include "sdk/navigation/templates/ConsentOverlay.h"
#include "sdk/navigation/templates/IDFAAuthorizationOverlay.h"
#include "sdk/navigation/templates/NoticeScreens.h"

namespace {

// The consent overlay gets this one address for both iOS and Android.
constexpr char kPrivacyPolicy[] = "https://swapsies.example/privacy";

// The defaults describe a notice that just needs reading, with an OK button and a cross. The video
// and connection notices keep them; the update popup replaces them.
struct Notice {
    std::string title;
    std::string icon;
    std::string text;
    Skin skin;
    std::string buttonName = "Continue";
    std::string buttonText = "OK";
    bool closable = true;
};

// The cross matters to MakeDismissible alone. The update popup is built without one and leaves
// that member unread.
struct NoticeParts {
    Ref<Button> button;
    Ref<Button> close;
};

/// A dialog with a picture on a disc, a few words and one button.
NoticeParts BuildNotice(GameObject& screen, const Notice& notice) {
    const Panels::DialogParts dialog = Panels::Dialog(
        screen, {.title = notice.title, .size = {920, 940}, .ribbon = notice.skin, .closable = notice.closable});
    // The first argument, 150, is half of the plate's 300, which rounds the square into a disc.
    const Shape& disc = Panels::Plate(dialog.body, Place::Top({0, -305}, Vec2(300)), notice.skin.PanelStyle(150, 12));
    Labels::Icon(disc, Place::Center({0, 6}, Vec2(190)), notice.icon);
    Labels::Paragraph(dialog.body, Place::Top({0, -580}, {780, 190}), notice.text);
    const Anchoring place = Place::Bottom({0, 150}, Buttons::kDialogSize);
    // In the order of NoticeParts. Both members are Ref<Button>, so swapped values would still
    // compile.
    return {Buttons::Main(dialog.body, notice.buttonName, place, notice.buttonText).button, dialog.close};
}

/// Both the cross and the button close it.
void MakeDismissible(OverlayView& view, const NoticeParts& notice) {
    // The view is handed the cross and deals with it itself, while the main button has to be
    // connected by hand to the same closing handler.
    view.SetCloseButton(notice.close);
    notice.button->Clicked.Subscribe(&view, &OverlayView::CloseButtonClicked);
}

// Has no button or cross, so the player cannot close it from here.
void BuildLoadingOverlay(GameObject& screen) {
    const Shape& card = Panels::Plate(screen, Place::Sized({560, 360}));
    Panels::Group(card, "Dots", Place::Center({0, 56}, {380, 120})).Add<LoadingDots>();
    Labels::Plain(card, Place::Center({0, -76}, {480, 90}), "Loading...", TextSize::kHeading);
    screen.Add<LoadingOverlay>();
}

void BuildAdsNotReadyOverlay(GameObject& screen) {
    const NoticeParts notice = BuildNotice(screen, {.title = "No Video",
                                                    .icon = "video",
                                                    .text = "No video is ready right now.\nPlease try again soon!",
                                                    .skin = Skins::kPurple});
    // The view is added while the arguments are evaluated, by which time the dialog and its
    // buttons exist.
    MakeDismissible(screen.Add<AdsNotReadyOverlay>(), notice);
}

void BuildNoInternetOverlay(GameObject& screen) {
    const NoticeParts notice = BuildNotice(screen, {.title = "No Internet",
                                                    .icon = "no-wifi",
                                                    .text = "You seem to be offline.\nPlease check your connection!",
                                                    .skin = Skins::kBlue});
    MakeDismissible(screen.Add<NoInternetOverlay>(), notice);
}

// With no cross, the Update button is the one control on this popup, and it leads to
// OnOkButtonClicked and not to closing.
void BuildUpdateRequiredPopup(GameObject& screen) {
    const NoticeParts notice = BuildNotice(screen, {.title = "New Version!",
                                                    .icon = "star",
                                                    .text = "Swapsies has grown.\nPlease update to keep trading!",
                                                    .skin = Skins::kPink,
                                                    .buttonName = "Update",
                                                    .buttonText = "Update",
                                                    .closable = false});
    notice.button->Clicked.Subscribe(&screen.Add<UpdateRequiredPopup>(), &UpdateRequiredPopup::OnOkButtonClicked);
}

void BuildIDFAAuthorizationOverlay(GameObject& screen) {
    const Ref<GameObject> body =
        Panels::Dialog(screen, {.title = "Your Ads", .size = {920, 1160}, .closable = false}).body;
    Labels::Icon(body, Place::Top({0, -270}, Vec2(280)), "toys/heart");
    // No wording is set for the header or the description here. Both go to the overlay as Text
    // components for it to fill.
    Text& header = Labels::Paragraph(body, Place::Top({0, -530}, {780, 220}), {}, 54);
    Text& description = Labels::Paragraph(body, Place::Top({0, -710}, {840, 110}), {}, 36, Palette::kSoftInk);

    // Shared by the glow and the button, so they move together.
    const Vec2 allowAt{0, 270};
    // The glow is 40 larger than the button in width and height and is made before it, so it forms
    // a soft rim around it.
    Shape& glow = Panels::Plate(body, Place::Bottom(allowAt, Buttons::kDialogSize + Vec2(40)),
                                {.radius = 80, .face = Skins::kGold.top, .blur = 40});
    const Ref<Button> allow =
        Buttons::Main(body, "Accept", Place::Bottom(allowAt, Buttons::kDialogSize), "Allow").button;
    const Ref<Button> later =
        Buttons::Decline(body, "Decline", Place::Bottom({0, 105}, Buttons::kDeclineSize), "Later").button;

    // The overlay gets both buttons as parts it can alter, but their clicks are still connected
    // separately below, once the view has an address.
    auto* view = &screen.Add<IDFAAuthorizationOverlay>({
        .headerText = header,
        .descriptionText = description,
        .laterButton = later,
        .allowButton = allow,
        .glowImage = glow,
    });
    allow->Clicked.Subscribe(view, &IDFAAuthorizationOverlay::AllowClicked);
    later->Clicked.Subscribe(view, &IDFAAuthorizationOverlay::LaterClicked);
}

// The text is 820 by 640 because it carries the whole message, links included; the overlay
// receives it as linkText together with the two policy addresses.
void BuildConsentOverlay(GameObject& screen) {
    const Ref<GameObject> body =
        Panels::Dialog(screen, {.title = "Privacy", .size = {920, 1060}, .ribbon = Skins::kPurple, .closable = false})
            .body;
    auto* view = &screen.Add<ConsentOverlay>({
        .linkText = Labels::Paragraph(body, Place::Top({0, -460}, {820, 640}), {}, 44),
        .iosPrivacyPolicyLink = kPrivacyPolicy,
        .androidPrivacyPolicyLink = kPrivacyPolicy,
    });
    Buttons::Main(body, "Continue", Place::Bottom({0, 150}, Buttons::kDialogSize), "OK")
        .button->Clicked.Subscribe(view, &ConsentOverlay::OnOkButtonClicked);
}

}  // namespace

// Pairs each content type with the builder whose view belongs to it. The update notice is
// registered as a popup and the other five as overlays, and the types come from two sets, one
// common and one for ads.
void AddSdkScreens() {
    Screens::AddPopup(CommonContentTypes::kUpdateRequiredPopup, BuildUpdateRequiredPopup);
    Screens::AddOverlay(CommonContentTypes::kLoadingOverlay, BuildLoadingOverlay);
    Screens::AddOverlay(CommonContentTypes::kNoInternetOverlay, BuildNoInternetOverlay);
    Screens::AddOverlay(CommonContentTypes::kIDFAAuthorizationOverlay, BuildIDFAAuthorizationOverlay);
    Screens::AddOverlay(AdContentTypes::kAdsNotReadyOverlay, BuildAdsNotReadyOverlay);
    Screens::AddOverlay(AdContentTypes::kConsentOverlay, BuildConsentOverlay);
}
