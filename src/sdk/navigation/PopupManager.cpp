/*
 * Manages popups, which wait in the inherited list under the blacklist of the open panel. Opening
 * and restoring both pass through InitializePopup, which makes the view active and writes its
 * sorting order before the view itself is opened or restored. The close calls act on the view, and
 * those given a content type leave a different open popup alone.
 */
#include "sdk/navigation/PopupManager.h"

#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "sdk/navigation/Nav.h"

PopupManager::PopupManager(Setup setup)
    : ModalManager({"PopupManager", DebugLevels::Info}, "PopupManagerOpenFromQueue", std::move(setup.panelBlackList),
                   std::move(setup.noDuplicateList)),
      _transparentPopups(std::move(setup.popupsWithTransparentBackground)),
      _nonBlockingPopups(std::move(setup.popupsWithNoRaycastingBackground)) {}

Ref<PopupView> PopupManager::GetPopupView(const std::string& contentType) const {
    return RequireDefinition(contentType, "a popup").As<PopupView>();
}

void PopupManager::Register(const std::string& contentType, NavigationType navigationType) {
    Register(std::make_shared<PopupParams>(contentType, navigationType));
}

void PopupManager::Register(const std::shared_ptr<PopupParams>& params) {
    // A discarded duplicate raises no event; for the others the event comes before the entry is in
    // the list.
    if (!Admits(*params)) return;
    IncomingPopupScreen.Raise();
    AddToWaitList(params);
}

bool PopupManager::Restore(const std::string& contentType, std::any restoreArgs) {
    // The record of the popup's last opening is used again, so a popup that has none cannot be
    // restored.
    const auto params = GetPopupView(contentType)->ParamsAs<PopupParams>();
    if (!params) {
        _log.Warning("ATTEMPTED TO RESTORE A POPUP NEVER OPENED BEFORE! THIS IS NOT ALLOWED!");
        return false;
    }
    _log.Debug("REGISTER POPUP FOR RESTORE: " + TypeName(typeid(*params)));
    IncomingPopupScreen.Raise();
    // Goes straight to the front, past the duplicate check and the record's NavigationType. The
    // optional holds a value even when restoreArgs is an empty any, and that is what makes
    // OpenEntry restore instead of open.
    PushToWaitList({params, std::make_optional<std::any>(std::move(restoreArgs))});
    return true;
}

Ref<ContentBase> PopupManager::Open(const std::string& contentType, NavigationType navigationType) {
    return Open(std::make_shared<PopupParams>(contentType, navigationType));
}

Ref<ContentBase> PopupManager::Open(const std::shared_ptr<PopupParams>& params) {
    const Ref<PopupView> view = InitializePopup(params);
    // An empty result can also mean that OpenPopup declined, after the view was already made
    // active.
    return view && view->OpenPopup(params) ? view : nullptr;
}

void PopupManager::Close() {
    _log.Debug("Closing...");
    ContentManagerBase::Close();
    if (!ActiveView()) return;
    _log.Warning("Closing active view...", "Close");
    ActivePopupView()->ClosePopup();
}

void PopupManager::CloseNow() {
    _log.Debug("Closing Now!");
    ContentManagerBase::Close();
    if (!ActiveView()) return;
    _log.Warning("Closing active view Now!", "Close");
    ActivePopupView()->ClosePopupNow();
}

void PopupManager::Close(const std::string& contentType) {
    // With no popup open IsAnotherActive is false, so Close still runs and reaches the base class.
    if (!IsAnotherActive(contentType)) Close();
}

void PopupManager::CloseNow(const std::string& contentType) {
    if (!IsAnotherActive(contentType)) CloseNow();
}

void PopupManager::Start() {
    if (const auto canvas = GetObject().Get<Canvas>()) _parentOrder = canvas->SortingOrder();
    ModalManager::Start();
}

ContentManagerBase& PopupManager::BlackListingManager() {
    return Nav::Panel();
}

bool PopupManager::OverridesBlackList(const ModalParams& params) const {
    // Relies on the wait list holding only PopupParams, which is what Register and Restore put
    // there.
    return static_cast<const PopupParams&>(params).ForceShow;
}

bool PopupManager::YieldsTo(IPanelAnimationsHandler& animatingPanel) {
    // The routine can yield to the same panel several times; removing the old handler first keeps
    // a single subscription.
    animatingPanel.AllAnimationsFinished.Unsubscribe(this, &PopupManager::OnPanelAnimationsFinished);
    animatingPanel.AllAnimationsFinished.SubscribeOnce(this, &PopupManager::OnPanelAnimationsFinished);
    return true;
}

void PopupManager::OpenEntry(const ViewInfo& entry) {
    const auto params = std::static_pointer_cast<PopupParams>(entry.params);
    if (!entry.restoreArgs) {
        Open(params);
    } else if (const Ref<PopupView> view = InitializePopup(params)) {
        view->RestorePopup(*entry.restoreArgs);
    }
}

Ref<PopupView> PopupManager::InitializePopup(const std::shared_ptr<PopupParams>& params) {
    const Ref<PopupView> view = Initialize(params).As<PopupView>();
    // Written into the shared record, where OpenPopup and RestorePopup can find it.
    if (view) params->SortingOrder = CurrentOrder();
    return view;
}

bool PopupManager::IsAnotherActive(const std::string& contentType) const {
    if (!ActiveView() || CompareActiveContentType(contentType)) return false;
    _log.Warning("Popup is NOT active: " + contentType);
    return true;
}
