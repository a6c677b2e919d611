/*
 * Tracks the one active view of a manager and turns the view's own events into events of the
 * manager. Initialize makes a view active and subscribes to it; the view's Opened and Closed then
 * arrive in ContentOpened and ContentClosed, and the latter clears the active state. Close only
 * raises Closing and leaves the hiding to whoever listens. A view therefore stays active until it
 * reports that it has closed.
 */
#include "sdk/navigation/ContentManagerBase.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>
#include <typeindex>

#include "engine/core/Slot.h"
#include "engine/core/TypeName.h"
#include "sdk/runtime/CoroutineController.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"ContentManagerBase", DebugLevels::Info};

struct ContentManagerEvents {
    ContentManagerBase::ContentEvent activeContentTypeChanged;
};

}  // namespace

void ContentManagerBase::AddDefinition(const std::string& contentType, Ref<ContentBase> view,
                                       const std::string& variation) {
    if (!_variations.ContainsKey(variation)) {
        kLog.Warning("Variation " + variation + " does not exist. Adding new.");
        _variations.Add(variation, {});
    }
    ContentDefinitionDictionary& definitions = _variations.At(variation);
    // The first view registered for a type stays; a second one is ignored.
    if (definitions.ContainsKey(contentType)) return kLog.Warning(contentType + " alreadys EXISTS in definitions!");
    definitions.Add(contentType, std::move(view));
}

std::string ContentManagerBase::ActiveContentType() const {
    return _activeView ? _activeParams->ContentType : "";
}

bool ContentManagerBase::CompareActiveContentType(const std::string& contentType) const {
    return _activeView && _activeParams->ContentType == contentType;
}

void ContentManagerBase::UpdateContent(const std::string& contentType) {
    UpdateContent(std::make_shared<ContentParams>(contentType));
}

void ContentManagerBase::UpdateContent(const std::shared_ptr<ContentParams>& params) {
    if (!params || !CompareActiveContentType(params->ContentType)) return;
    // Initialize runs again for the view, so an update also raises Opening and the change events.
    if (const Ref<ContentBase> view = Initialize(params)) view->UpdateContent(params);
}

void ContentManagerBase::Close() {
    if (_activeView) Closing.Raise(ActiveContentType());
}

void ContentManagerBase::CloseAndDo(Owner owner, Action action) {
    if (!_activeView) {
        if (action) action();
        return;
    }
    // A newer action replaces one still waiting, while a call without an action leaves the waiting
    // one in place.
    if (action) {
        _doAfterCloseAction = [owner, action] {
            if (owner.IsAlive()) action();
        };
    }
    // Unsubscribing first keeps repeated calls from scheduling the follow-up twice. The
    // subscription must precede Close, as a listener may finish closing within that call.
    Closed.Unsubscribe(this, &ContentManagerBase::OnPreviousContentClosed);
    Closed.SubscribeOnce(this, &ContentManagerBase::OnPreviousContentClosed);
    Close();
}

ContentManagerBase::ContentEvent& ContentManagerBase::ActiveContentTypeChanged() {
    return Slot<ContentManagerEvents>().activeContentTypeChanged;
}

// DefinitionOf finds a view by its class alone, so two content types sharing a class would make
// its answer ambiguous. Definitions added after this point are not checked.
void ContentManagerBase::Start() {
    std::set<std::type_index> viewClasses;
    for (const auto& [contentType, view] : Definitions()) {
        if (!viewClasses.insert(typeid(*view)).second) {
            throw std::logic_error(
                fmt::format("{} is the view of {} and of another content type", TypeName(typeid(*view)), contentType));
        }
    }
}

// Returns the view ready to be opened, or null if the parameters or the definition are missing.
// The caller still has to open it.
Ref<ContentBase> ContentManagerBase::Initialize(const std::shared_ptr<ContentParams>& params) {
    if (!params) {
        kLog.Warning("Content Params could NOT be found!");
        return nullptr;
    }
    const std::string contentType = params->ContentType;
    if (!Definitions().ContainsKey(contentType)) {
        kLog.Warning("Content Definition could NOT be found!");
        return nullptr;
    }
    const Ref<ContentBase> view = Definitions().At(contentType);

    // Only one view is tracked, and nothing could ever close one that was merely covered.
    if (_activeView && _activeView != view) {
        Closing.Raise(ActiveContentType());
        // Checked again because a Closing listener may already have closed the view. CloseAtOnce
        // reports through ContentClosed, so the old view's Closed is raised before the new one's
        // Opening.
        if (_activeView) _activeView->CloseAtOnce();
    }

    // Raised while the new view is not yet recorded as active, so listeners must use the type they
    // are given rather than ask for the active one.
    Opening.Raise(contentType);
    _activeParams = params;
    _activeView = view;
    ActiveViewChanged.Raise(contentType);
    ActiveContentTypeChanged().Raise(contentType);

    // When the same view is opened again its earlier subscription may still exist, and a second
    // one would report a single closing twice.
    StopListeningTo(*view);
    view->Opened.SubscribeOnce(this, &ContentManagerBase::ContentOpened);
    view->Closed.Subscribe(this, &ContentManagerBase::ContentClosed);
    return view;
}

void ContentManagerBase::ContentOpened() {
    if (!_activeView) return kLog.Warning("ActiveView is NULL!");
    // Taken before the event, as a listener may close the content and leave no active type to log.
    const std::string contentType = ActiveContentType();
    Opened.Raise(contentType);
    kLog.Info("Content Opened: " + contentType);
}

void ContentManagerBase::ContentClosed(bool /*success*/) {
    if (!_activeView) return kLog.Warning("ActiveView is NULL!");
    const std::string contentType = ActiveContentType();
    StopListeningTo(*_activeView);
    // Cleared before Closed is raised, so that listeners find no active view and can open the next
    // one. The type was copied above because the parameters are released here.
    _activeView = nullptr;
    _activeParams = nullptr;
    Closed.Raise(contentType);
}

const Ref<ContentBase>& ContentManagerBase::RequireDefinition(const std::string& contentType, const char* kind) const {
    if (const auto* view = Definitions().TryGetValue(contentType)) return *view;
    throw std::invalid_argument(fmt::format("Content type {} is not defined as {}!", contentType, kind));
}

ContentBase& ContentManagerBase::DefinitionOf(const std::type_info& viewClass) const {
    for (const auto& [contentType, view] : Definitions()) {
        // Compares the exact class of the object: asking for a base class does not find a view
        // derived from it.
        if (typeid(*view) == viewClass) return *view;
    }
    throw std::invalid_argument("No content type has the view " + TypeName(viewClass));
}

void ContentManagerBase::StopListeningTo(ContentBase& view) {
    view.Opened.Unsubscribe(this, &ContentManagerBase::ContentOpened);
    view.Closed.Unsubscribe(this, &ContentManagerBase::ContentClosed);
}

void ContentManagerBase::OnPreviousContentClosed() {
    CoroutineController::DoAfterFixedUpdate(this, [this] {
        // The stored action is emptied before it runs, so it can call CloseAndDo itself without
        // its new action being wiped. It is empty here when CloseAndDo was given none.
        if (const Action action = std::exchange(_doAfterCloseAction, nullptr)) action();
    });
}
