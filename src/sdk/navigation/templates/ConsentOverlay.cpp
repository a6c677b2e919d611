/*
 * Writes the consent text with the platform's policy link when the overlay opens, opens the link
 * that a tap hits, and records the consent on OK before closing.
 */
#include "sdk/navigation/templates/ConsentOverlay.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/ZorbAdController.h"

void ConsentOverlay::OnOpened() {
    OverlayView::OnOpened();
    // Every platform other than Android gets the iOS link.
    const bool isAndroid = Platform::Current().device.GetPlatform() == DevicePlatform::Android;
    const std::string& link = isAndroid ? _setup.androidPrivacyPolicyLink : _setup.iosPrivacyPolicyLink;
    _setup.linkText->SetText(
        "Your privacy is our concern.\nWe intend to provide\ntransparency and ensure \nuser privacy. Please learn more "
        "about how we process the data\nthat can be obtained about you\nor your device. By continuing\nyou confirm "
        "that "
        "you acknowledge and accept our <U><link=\"" +
        link + "\">privacy policy</link></U>.");
}

void ConsentOverlay::OnPointerClick(const PointerEvent& event) {
    // A tap beside the link finds nothing and is ignored.
    if (const auto link = _setup.linkText->LinkAt(event.position)) Platform::Current().device.OpenUrl(*link);
}

void ConsentOverlay::OnOkButtonClicked() {
    ZorbAdController::Instance()->SetContent(true);
    Close();
}
