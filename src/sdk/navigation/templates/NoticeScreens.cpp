/*
 * The offline overlay listens to the connection only between Open and Close, and asks to be closed
 * once the device is online. The update popup's button opens the store page without closing the
 * popup.
 */
#include "sdk/navigation/templates/NoticeScreens.h"

#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/InternetConnectionController.h"

void NoInternetOverlay::Open(const std::shared_ptr<OverlayParams>& params) {
    OverlayView::Open(params);
    InternetConnectionController::StatusChanged().Subscribe(this, &NoInternetOverlay::OnConnectionChanged);
}

void NoInternetOverlay::Close() {
    InternetConnectionController::StatusChanged().UnsubscribeAll(this);
    OverlayView::Close();
}

// Through the manager, as the table's buttons wait for its Closing.
void NoInternetOverlay::OnConnectionChanged(bool connected) {
    if (connected) Nav::Overlay().Close();
}

void UpdateRequiredPopup::OnOkButtonClicked() {
    ZorbGm::OpenStorePage();
}
