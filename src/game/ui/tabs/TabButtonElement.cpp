/*
 * Changes a tab button's style and size together as it is activated or deactivated.
 */
#include "game/ui/tabs/TabButtonElement.h"

namespace {

constexpr Vec2 kActiveGrowth{1, 1.4f};

}  // namespace

void TabButtonElement::ActivateButton() {
    _setup.buttonBackground->SetStyle(_setup.spriteData.ActivatedSprite);
    // Scaled from the stored native size, not the current one, so repeated activation doesn't
    // compound: 100 by 50 becomes 100 by 70 both times.
    GetRectTransform().SetSize(_nativeSize * kActiveGrowth);
}

void TabButtonElement::DeactivateButton() {
    _setup.buttonBackground->SetStyle(_setup.spriteData.DeactivatedSprite);
    SetBackgroundImageToNativeSize();
}

void TabButtonElement::SetBackgroundImageToNativeSize() {
    GetRectTransform().SetSize(_nativeSize);
}
