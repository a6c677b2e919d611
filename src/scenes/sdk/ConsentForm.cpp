/*
 * Draws the dialog for the local consent platform and passes the player's answer back to it. The
 * platform owns the state: the buttons just call Answer, and the form is shown or hidden when
 * PictureChanged is raised.
 */
#include "scenes/sdk/ConsentForm.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "local/ads/LocalConsentPlatform.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"

void BuildConsentForm(GameObject& root, LocalConsentPlatform& platform) {
    GameObject& form = Canvas::Create(root, "ConsentForm", CanvasOrder::kFullScreenAds).GetObject();
    form.SetActive(false);
    Panels::Sheet(form);
    GameObject& body = *Panels::Dialog(form, {.title = "Welcome!", .size = {920, 1180}, .closable = false}).body;
    Panels::Burst(body, Place::Top({0, -300}, Vec2(460)));
    Labels::Icon(body, Place::Top({0, -300}, Vec2(340)), "toys/duck");
    Labels::Paragraph(body, Place::Top({0, -555}, {800, 150}), "May we pick ads\nto suit you?", 56);
    Labels::Paragraph(body, Place::Top({0, -700}, {780, 130}),
                      "This form and the ads are placeholders.\nNothing leaves your device.", 36, Palette::kSoftInk);

    Buttons::Main(body, "Accept", Place::Bottom({0, 270}, Buttons::kDialogSize), "Sure!")
        .button->Clicked.Subscribe(platform, [&platform] { platform.Answer(true); });
    Buttons::Decline(body, "Decline", Place::Bottom({0, 105}, Buttons::kDeclineSize), "No thanks")
        .button->Clicked.Subscribe(platform, [&platform] { platform.Answer(false); });

    // The form starts hidden and asks IsFormShown afresh on each event. The platform is captured
    // by reference, so it has to outlive the form.
    platform.PictureChanged.Subscribe(form, [&platform, &form, &body] {
        form.SetActive(platform.IsFormShown());
        if (!platform.IsFormShown()) return;
        // The body springs a little past full size before it settles. Unscaled time lets it grow
        // even while the game's clock is stopped.
        Tweens::Scale(body.GetTransform().SetLocalScale(0.3f), 1, 0.3f).SetEase(Ease::OutBack).SetUnscaled();
    });
}
