/*
 * Opens, swaps and closes full-screen panels, one at a time. Open refuses while a panel is active,
 * so ChangePanel goes through CloseAndDo, which opens the new panel after the old one has closed.
 */
#include "sdk/navigation/PanelManager.h"

#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"PanelManager", DebugLevels::Info};

}  // namespace

Ref<PanelView> PanelManager::GetPanelView(const std::string& contentType) const {
    return RequireDefinition(contentType, "a panel").As<PanelView>();
}

Ref<ContentBase> PanelManager::Open(const std::string& contentType) {
    return Open(std::make_shared<PanelParams>(contentType));
}

Ref<ContentBase> PanelManager::Open(const std::shared_ptr<PanelParams>& params) {
    if (ActiveView()) {
        kLog.Warning(ActiveContentType() + " is ALREADY opened. Close it or use ChangePanel");
        return nullptr;
    }
    if (params) kLog.Debug("Opening Panel: " + params->ContentType);
    const Ref<ContentBase> view = Initialize(params);
    if (view) view.As<PanelView>()->OpenPanel(params);
    return view;
}

void PanelManager::ChangePanel(const std::string& contentType) {
    ChangePanel(std::make_shared<PanelParams>(contentType));
}

void PanelManager::ChangePanel(const std::shared_ptr<PanelParams>& params) {
    // Asking for the active type again changes nothing, even if the new record differs.
    if (CompareActiveContentType(params->ContentType)) return;
    kLog.Debug("Changing Panel To: " + params->ContentType);
    // The lambda keeps the record alive until the close is over. Open checks again at that point,
    // so the change is refused if another panel has opened in the meantime.
    CloseAndDo(this, [this, params] { Open(params); });
}

void PanelManager::Close() {
    ContentManagerBase::Close();
    if (!ActiveView()) return;
    kLog.Debug("Closing Panel: " + ActiveContentType());
    ActivePanelView()->ClosePanel();
}

void PanelManager::ContentClosed(bool success) {
    // Must precede the base call, after which no panel is active.
    _previousPanelView = ActivePanelView();
    kLog.Debug("Panel Closed: " + ActiveContentType());
    ContentManagerBase::ContentClosed(success);
}
