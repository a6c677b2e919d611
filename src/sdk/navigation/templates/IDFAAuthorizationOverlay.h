/*
 * Declares the tracking pre-prompt and the parameters that carry a request to it. The two flags
 * travel from the parameters into _request, and from there into the system request and the
 * analytics report. The banner methods work as a pair of phases: watch until a banner shows, then
 * hide it until Close.
 */
#pragma once

#include "sdk/gamemaster/RemoteVariables.h"
#include "sdk/navigation/CommonContentTypes.h"
#include "sdk/navigation/OverlayView.h"
#include "sdk/runtime/AdFormat.h"

class Graphic;
class Text;

// Fixes the content type, so whoever opens the overlay gives only the two flags.
struct IDFAAuthorizationOverlayParams : OverlayParams {
    // The defaults let _request exist before the first Open.
    explicit IDFAAuthorizationOverlayParams(bool openedAtStart = false, bool isInitial = false)
        : OverlayParams(CommonContentTypes::kIDFAAuthorizationOverlay),
          OpenedAtStart(openedAtStart),
          IsInitial(isInitial) {}

    bool OpenedAtStart;
    bool IsInitial;
};

/// Explains ad tracking before the system asks for it. It keeps the banner hidden meanwhile.
class IDFAAuthorizationOverlay : public OverlayView {
public:
    struct Setup {
        Ref<Text> headerText;
        Ref<Text> descriptionText;
        Ref<Button> laterButton;
        Ref<Button> allowButton;
        Ref<Graphic> glowImage;
    };

    explicit IDFAAuthorizationOverlay(Setup setup) : _setup(std::move(setup)) {}

    void Open(const std::shared_ptr<OverlayParams>& params) override;
    void Close() override;

    void AllowClicked();
    void LaterClicked();

private:
    void SetButtonsInteractable(bool interactable);
    void StopGlow();
    void ReportDecision(std::string decision);

    void WatchBanner();
    void StopWatchingBanner();
    void OnBannerVisibilityStateChanged(bool visible);
    void OnAdRequestResult(AdFormat format, AdNetworkResult result);
    void BeginHidingBanner();
    Routine HideBannerRoutine();

    Setup _setup;
    RemoteString _headerString{
        "idfaAuthorizationHeader",
        "<b><color=#02CE55>Allow now</color></b>, so you will not be distracted by random ads later!"};
    RemoteString _descriptionString{"idfaAuthorizationDesc", "97% of users want to see tailored ads."};
    IDFAAuthorizationOverlayParams _request;
    // True from the moment hiding begins until Close; while false, Close does not touch the
    // banner.
    bool _lastBannerVisibility = false;
};
