/*
 * Sets up the navigation canvases with their managers, and adds screens to them. The three Add
 * methods differ only in the manager and the view type they pass to AddScreen, which creates the
 * object, runs the builder and registers the view found on it. BuildNavigation has to run first,
 * because the managers and the dimming are looked up afterwards.
 */
#include "scenes/screens/Screens.h"

#include <stdexcept>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/kit/Palette.h"
#include "sdk/navigation/BlackenManager.h"
#include "sdk/navigation/CommonContentTypes.h"
#include "sdk/navigation/Nav.h"

namespace {

// View is the kind of view the manager expects, and the builder must have put one on the screen
// itself.
template <class View>
GameObject& AddScreen(ContentManagerBase& manager, const std::string& contentType, const Template& build) {
    GameObject& screen = RectTransform::Create(manager.GetObject(), contentType, kFillParent).GetObject();
    // Switched off before the builder runs, so that the screen is not active while half built.
    screen.SetActive(false);
    build(screen);

    const Ref<View> view = screen.Get<View>();
    // Catches a mismatch at once, such as a popup's builder passed to AddPanel, before anything is
    // registered.
    if (!view) throw std::logic_error(contentType + " was built without a view of its kind");
    // A group that the builder added keeps its own settings.
    if (!screen.Get<CanvasGroup>()) screen.Add<CanvasGroup>();
    manager.AddDefinition(contentType, view);
    return screen;
}

// The search includes inactive objects, so the manager is found even while its object is switched
// off.
BlackenManager& Dimming() {
    return *Scene::Find<BlackenManager>(Search::IncludeInactive);
}

}  // namespace

void Screens::BuildNavigation(GameObject& root) {
    GameObject& navigation = root.AddChild("NimbNavigation");
    GameObject& panels = Canvas::Create(navigation, "Panels", CanvasOrder::kPanels).GetObject();
    GameObject& popups = Canvas::Create(navigation, "Popups", CanvasOrder::kPopups).GetObject();
    GameObject& overlays = Canvas::Create(navigation, "Overlays", CanvasOrder::kOverlays).GetObject();
    panels.Add<PanelManager>();
    popups.Add<PopupManager>({.noDuplicateList = {CommonContentTypes::kUpdateRequiredPopup}});
    overlays.Add<OverlayManager>({});

    // Starts out below the popups' canvas and inactive, so nothing is dimmed at first.
    GameObject& background = RectTransform::Create(popups, "Dimming", kFillParent).GetObject();
    background.SetActive(false);
    navigation.Add<BlackenManager>({
        .popupRoot = popups.GetTransform(),
        .overlayRoot = overlays.GetTransform(),
        .background = background.Add<Image>({.color = Palette::kDimming}),
    });
}

GameObject& Screens::AddPanel(const std::string& contentType, const Template& build) {
    return AddScreen<PanelView>(Nav::Panel(), contentType, build);
}

GameObject& Screens::AddPopup(const std::string& contentType, const Template& build) {
    return AddScreen<PopupView>(Nav::Popup(), contentType, build);
}

GameObject& Screens::AddOverlay(const std::string& contentType, const Template& build) {
    return AddScreen<OverlayView>(Nav::Overlay(), contentType, build);
}

void Screens::LiftAboveDimming(GameObject& element, std::vector<std::string> contentTypes) {
    Dimming().AddNonBlockedObject(element.GetTransform(), std::move(contentTypes));
}
