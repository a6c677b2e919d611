/*
 * Subscribes to two SDK events. A required update puts its popup in the wait list, while a
 * tracking request opens its overlay at once, or after the active overlay has closed.
 */
#include "sdk/navigation/templates/CommonUiController.h"

#include "sdk/gamemaster/ZorbGmControllerBase.h"
#include "sdk/gamemaster/ZorbGmIDFAController.h"
#include "sdk/navigation/Nav.h"
#include "sdk/navigation/templates/IDFAAuthorizationOverlay.h"

void CommonUiController::Initialize() {
    CommonUiController* self = &Slot<CommonUiController>();
    ZorbGmControllerBase::UpdateRequired().Subscribe(
        self, [] { Nav::Popup().Register(CommonContentTypes::kUpdateRequiredPopup, NavigationType::Stack); });
    ZorbGmIDFAController::IDFACustomUiAuthorizationInitiated().Subscribe(self,
                                                                         &CommonUiController::OnAuthorizationInitiated);
}

void CommonUiController::OnAuthorizationInitiated(bool openedAtStart, bool isInitial) {
    _openedAtStart = openedAtStart;
    _isInitial = isInitial;
    OverlayManager& overlays = Nav::Overlay();
    if (!overlays.ActiveView()) return OpenAuthorizationOverlay();
    // Dropping the earlier subscription keeps a second request under the same overlay from opening
    // the prompt twice; it opens once, with the second request's values.
    overlays.Closed.UnsubscribeAll(this);
    overlays.Closed.SubscribeOnce(this, &CommonUiController::OpenAuthorizationOverlay);
}

void CommonUiController::OpenAuthorizationOverlay() {
    Nav::Overlay().Open(std::make_shared<IDFAAuthorizationOverlayParams>(_openedAtStart, _isInitial));
}
