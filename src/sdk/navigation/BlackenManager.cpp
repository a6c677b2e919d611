/*
 * Moves a single background object between the popup root and the overlay root as screens open and
 * close. The popup and overlay managers drive it through the events subscribed in Awake, and an
 * open overlay takes precedence over a popup. Each opening and closing also runs
 * HandleElementElevation, which hangs a registered element under the background or returns it to
 * its original parent.
 */
#include "sdk/navigation/BlackenManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "sdk/navigation/Nav.h"

// Read when a popup opens, so a change does not affect one that is already open.
void BlackenManager::SetPopupAlpha(std::string contentType, float alpha) {
    _popupAlphaOverrides.Set(std::move(contentType), alpha);
}

void BlackenManager::AddNonBlockedObject(Transform& object, std::vector<std::string> contentTypes) {
    // The current parent is remembered as the one to return to, so register an element while it is
    // in its usual place.
    _nonBlockedObjects.push_back({object, object.Parent(), std::move(contentTypes)});
}

void BlackenManager::Awake() {
    _initialAlphaValue = _setup.background->Alpha();
    Nav::Popup().Opening.Subscribe(this, &BlackenManager::PopupOnOpening);
    Nav::Popup().Closed.Subscribe(this, &BlackenManager::PopupOnClosed);
    Nav::Popup().AllPopupsClosed.Subscribe(this, &BlackenManager::PopupOnAllPopupsClosed);
    Nav::Overlay().Opening.Subscribe(this, &BlackenManager::OverlayOnOpening);
    Nav::Overlay().Closed.Subscribe(this, &BlackenManager::OverlayOnClosed);
}

void BlackenManager::PopupOnOpening(const std::string& contentType) {
    _setup.background->SetAlpha(AlphaFor(contentType));
    _setup.background->SetRaycastTarget(
        !std::ranges::count(Nav::Popup().PopupsWithNoRaycastingBackground(), contentType));
    // The type is passed in because ContentManagerBase raises Opening before it records the new
    // view as active.
    HandleElementElevation({.popup = contentType});
    // Under an open overlay the background stays where it is; OverlayOnClosed brings it to the
    // popup.
    if (!Nav::Overlay().ActiveView()) ShowBackgroundUnder(*_setup.popupRoot);
}

// The background stays, as the next waiting popup may follow.
void BlackenManager::PopupOnClosed() {
    HandleElementElevation({});
}

void BlackenManager::PopupOnAllPopupsClosed() {
    if (!Nav::Overlay().ActiveView()) _setup.background->GetObject().SetActive(false);
}

void BlackenManager::OverlayOnOpening(const std::string& contentType) {
    ShowBackgroundUnder(*_setup.overlayRoot);
    HandleElementElevation({.overlay = contentType});
}

void BlackenManager::OverlayOnClosed() {
    // Runs before the background is hidden, since an element still parented to it would vanish
    // along with it.
    HandleElementElevation({});
    if (Nav::Popup().ActiveView()) {
        ShowBackgroundUnder(*_setup.popupRoot);
    } else {
        _setup.background->GetObject().SetActive(false);
    }
}

float BlackenManager::AlphaFor(const std::string& popupType) const {
    // Transparency wins over an override: a type that is listed here and also set to 0.5 gets 0.
    if (std::ranges::count(Nav::Popup().PopupsWithTransparentBackground(), popupType)) return 0;
    const float* alpha = _popupAlphaOverrides.TryGetValue(popupType);
    return alpha ? *alpha : _initialAlphaValue;
}

void BlackenManager::ShowBackgroundUnder(Transform& root) {
    _setup.background->GetObject().SetActive(true);
    _setup.background->GetTransform().SetParent(root).SetAsFirstSibling();
}

void BlackenManager::HandleElementElevation(ViewState views) {
    if (views.overlay.empty()) views.overlay = Nav::Overlay().ActiveContentType();
    if (views.popup.empty()) views.popup = Nav::Popup().ActiveContentType();
    const std::string& topmost = views.overlay.empty() ? views.popup : views.overlay;

    for (const NonBlockedObjectInfo& element : _nonBlockedObjects) {
        if (std::ranges::count(element.contentTypes, topmost)) {
            // As a child of the background, the element is drawn over it.
            element.object->SetParent(_setup.background->GetTransform());
            return;
        }
        element.object->SetParent(element.originalParent).SetAsFirstSibling();
    }
}
