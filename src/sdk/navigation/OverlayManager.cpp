/*
 * Opens, queues and closes overlays. Register sends a request through the inherited wait list,
 * which comes back through OpenEntry to the same Open that direct callers can use. Close only asks
 * the view to close; the overlay stays active until ContentClosed, after the animation if there is
 * one.
 */
#include "sdk/navigation/OverlayManager.h"

#include <fmt/format.h>

OverlayManager::OverlayManager(Setup setup)
    : ModalManager({"ContentManagerBase", DebugLevels::Info}, "OverlayManagerOpenFromQueue",
                   std::move(setup.overlayBlackList), std::move(setup.noDuplicateList)) {}

Ref<OverlayView> OverlayManager::GetOverlayView(const std::string& contentType) const {
    return RequireDefinition(contentType, "an overlay").As<OverlayView>();
}

Ref<ContentBase> OverlayManager::Open(const std::string& contentType) {
    if (ActiveView()) {
        _log.Warning(
            fmt::format("Can NOT open {} overlay because {} is ALREADY active!", contentType, ActiveContentType()));
        return nullptr;
    }
    return Open(std::make_shared<OverlayParams>(contentType));
}

Ref<ContentBase> OverlayManager::Open(const std::shared_ptr<OverlayParams>& params) {
    if (params) _log.Debug("Opening Overlay: " + params->ContentType);
    const Ref<ContentBase> view = Initialize(params);
    if (view) view.As<OverlayView>()->OpenOverlay(params);
    return view;
}

void OverlayManager::Register(const std::string& contentType, NavigationType navigationType) {
    const auto params = std::make_shared<OverlayParams>(contentType);
    // Set afterwards because the constructor takes it last, behind three flags that keep their
    // defaults here.
    params->NavigationType = navigationType;
    Register(params);
}

void OverlayManager::Register(const std::shared_ptr<OverlayParams>& params) {
    if (Admits(*params)) AddToWaitList(params);
}

void OverlayManager::Close() {
    ContentManagerBase::Close();
    if (!ActiveView()) return;
    _log.Debug("Closing Overlay: " + ActiveContentType());
    ActiveView()->Close();
}

void OverlayManager::ContentClosed(bool success) {
    // Taken first, since the base call clears the active view.
    _previousOverlayView = ActiveOverlayView();
    _log.Debug("Overlay Closed: " + ActiveContentType());
    ModalManager::ContentClosed(success);
}

void OverlayManager::OpenEntry(const ViewInfo& entry) {
    // Register puts only OverlayParams on the list, which the static cast relies on.
    Open(std::static_pointer_cast<OverlayParams>(entry.params));
}
