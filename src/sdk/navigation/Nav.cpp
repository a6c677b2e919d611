/*
 * Finds the scene's screen managers on first use, keeps them in shared state, and turns a back
 * press into a popup close, a return to the main menu or a quit.
 */
#include "sdk/navigation/Nav.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "sdk/navigation/CommonContentTypes.h"

namespace {

constexpr double kQuitWindowMilliseconds = 1000;

struct NavState {
    Ref<PanelManager> panel;
    Ref<PopupManager> popup;
    Ref<OverlayManager> overlay;
    DateTime lastQuitRequested;
};

/// Inactive ones count, so that the scene's builders can reach a manager before it wakes.
template <class Manager>
Manager& Cached(Ref<Manager>& manager) {
    if (!manager) manager = Scene::Find<Manager>(Search::IncludeInactive);
    return *manager;
}

}  // namespace

PanelManager& Nav::Panel() {
    return Cached(Slot<NavState>().panel);
}

PopupManager& Nav::Popup() {
    return Cached(Slot<NavState>().popup);
}

OverlayManager& Nav::Overlay() {
    return Cached(Slot<NavState>().overlay);
}

void Nav::HandleEscapeButton() {
    const Ref<PopupView> popup = Popup().ActivePopupView();
    // The same press also acts on the panel, whether or not it closed a popup.
    if (popup && popup->CloseButton()) Popup().Close();

    if (!Panel().ActiveView()) return;
    if (!Panel().CompareActiveContentType(CommonContentTypes::kMainMenuPanel)) {
        return Panel().ChangePanel(CommonContentTypes::kMainMenuPanel);
    }

    DateTime& lastQuitRequested = Slot<NavState>().lastQuitRequested;
    // A second press 600 ms after the first quits; one 1400 ms after it is stored as a new first
    // press.
    if ((Time::UtcNow() - lastQuitRequested).TotalMilliseconds() < kQuitWindowMilliseconds) {
        Runtime::Current().RequestQuit();
    } else {
        lastQuitRequested = Time::UtcNow();
    }
}
