#pragma once

#include "sdk/navigation/OverlayManager.h"
#include "sdk/navigation/PanelManager.h"
#include "sdk/navigation/PopupManager.h"

/// The way to the scene's three screen managers. Each throws when the scene has none.
class Nav {
public:
    static PanelManager& Panel();
    static PopupManager& Popup();
    static OverlayManager& Overlay();

    /// The back button: closes a popup that has a close button and returns to the main menu, where a second press
    /// within a second quits.
    static void HandleEscapeButton();
};
