/*
 * Make builds a video button and hands it to Attach, which adds the behaviour to the button's own
 * object, so a button built elsewhere can be given one too.
 */
#include "scenes/kit/RewardedButtons.h"

RewardedButtonBehaviour& RewardedButtons::Make(UiParent parent, const Anchoring& place, const Setup& setup) {
    const ButtonParts parts = Buttons::Video(parent, setup.name, place, setup.text, setup.skin);
    return Attach(*parts.button, setup.reason, setup.isReusable);
}

RewardedButtonBehaviour& RewardedButtons::Attach(Button& button, std::string reason, bool isReusable) {
    return button.GetObject().Add<RewardedButtonBehaviour>(
        {.button = button, .reason = std::move(reason), .isReusable = isReusable});
}
