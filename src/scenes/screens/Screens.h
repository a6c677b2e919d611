#pragma once

#include <string>

#include "engine/scene/Scene.h"

/// The sorting orders of the scene's canvases, back to front.
struct CanvasOrder {
    static constexpr int kWorldInput = 0;  ///< Catches the touches that no control takes.
    static constexpr int kTray = 90;
    static constexpr int kPanels = 100;
    static constexpr int kTutorials = 130;
    static constexpr int kHud = 150;
    static constexpr int kLoading = 170;
    static constexpr int kCrossfade = 180;
    static constexpr int kPopups = 200;
    static constexpr int kFlyingCoins = 280;
    static constexpr int kOverlays = 300;
    static constexpr int kBanner = 800;
    static constexpr int kVideoResultBlocker = 850;
    static constexpr int kFullScreenAds = 900;
    static constexpr int kSaveNotice = 950;  ///< Over the stand-ins for other programs' screens, as they are ours.
    static constexpr int kDebug = 1000;
};

/// Puts screens into the scene. A screen's builder is handed an inactive object that covers the display, and adds its
/// widgets below it and its view (a PanelView, PopupView or OverlayView) on it:
///
///     Screens::AddPopup(GameContentTypes::kSettingsPopup, BuildSettingsPopup);
class Screens {
public:
    /// The three managers on their canvases, and the dimming between them. Comes before any screen.
    static void BuildNavigation(GameObject& root);

    static GameObject& AddPanel(const std::string& contentType, const Template& build);
    static GameObject& AddPopup(const std::string& contentType, const Template& build);
    static GameObject& AddOverlay(const std::string& contentType, const Template& build);

    /// Keeps an element above the dimming while one of these popups or overlays is on top.
    static void LiftAboveDimming(GameObject& element, std::vector<std::string> contentTypes);
};
