#pragma once

#include "engine/ui/PointerHandlers.h"
#include "sdk/navigation/OverlayView.h"

class Text;

/// Asks for consent to ads where no consent platform does, with a link to the privacy policy.
class ConsentOverlay : public OverlayView, public IPointerClickHandler {
public:
    struct Setup {
        Ref<Text> linkText;
        std::string iosPrivacyPolicyLink;
        std::string androidPrivacyPolicyLink;
    };

    explicit ConsentOverlay(Setup setup) : _setup(std::move(setup)) {}

    void OnOpened() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnOkButtonClicked();

private:
    Setup _setup;
};
