#pragma once

#include "sdk/navigation/OverlayView.h"
#include "sdk/navigation/PopupView.h"

/// Shown while a rewarded video or a popup's content is awaited.
class LoadingOverlay : public OverlayView {};

/// Says that no rewarded video was to be had.
class AdsNotReadyOverlay : public OverlayView {};

/// Says that the device is offline, and goes away when it no longer is.
class NoInternetOverlay : public OverlayView {
public:
    void Open(const std::shared_ptr<OverlayParams>& params) override;
    void Close() override;

private:
    void OnConnectionChanged(bool connected);
};

/// Sends the player to the store, and stays.
class UpdateRequiredPopup : public PopupView {
public:
    void OnOkButtonClicked();
};
