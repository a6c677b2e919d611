#pragma once

#include "game/tryfidgets/FidgetInterstitial.h"
#include "game/tryfidgets/panel/TryFidgetTabPage.h"
#include "game/ui/tabs/TabButtonElement.h"

/// The sandbox's tabs grow and shrink just as the tray's do.
using TryFidgetTabButtonElement = TabButtonElement;

/// The sandbox's tabs, each opening of which is a moment for an interstitial.
class TryFidgetsTabControlElement : public BaseTabControlElement<TryFidgetTabButtonElement, TryFidgetTabPage> {
public:
    using BaseTabControlElement::BaseTabControlElement;

    void OpenPanel(Ref<TryFidgetTabButtonElement> button) override {
        BaseTabControlElement::OpenPanel(std::move(button));
        TryFidgetInterstitial();
    }
};
