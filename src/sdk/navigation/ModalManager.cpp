/*
 * Runs a wait list of screens through one coroutine, which opens the front entry when nothing is
 * open and no blacklist bars it. Adding an entry, closing a screen and, after a block, the opening
 * of a blacklisting screen each restart that coroutine. Derived managers supply the source of the
 * blacklist and the actual opening through virtual calls.
 */
#include "sdk/navigation/ModalManager.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/TypeName.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/CoroutineController.h"

ModalManager::ModalManager(ZorbLog log, std::string routineKey, BlackList blackList, ContentTypes noDuplicateList)
    : _log(log),
      _routineKey(std::move(routineKey)),
      _blackList(std::move(blackList)),
      _noDuplicateList(std::move(noDuplicateList)) {}

bool ModalManager::ExistsInQueue(const std::string& contentType) const {
    return std::ranges::any_of(_waitStackQueue,
                               [&](const ViewInfo& entry) { return entry.params->ContentType == contentType; });
}

void ModalManager::CloseButtonClicked() {
    if (!ActiveView()) return _log.Warning("ActivePopupView is NULL!");
    ActiveView().As<ModalView>()->CloseButtonClicked();
}

bool ModalManager::Admits(const ModalParams& params) const {
    _log.Debug("REGISTER POPUP: " + TypeName(typeid(params)));
    const std::string& contentType = params.ContentType;
    if (std::ranges::count(_noDuplicateList, contentType) &&
        (CompareActiveContentType(contentType) || ExistsInQueue(contentType))) {
        _log.Warning("Same content with type " + contentType + " exists in queue. Discarding...");
        return false;
    }
    return true;
}

void ModalManager::AddToWaitList(const std::shared_ptr<ModalParams>& params) {
    // ShouldOpen looks at the list before this entry joins it. A request that cannot open now goes
    // to the front, and the caller's record is changed to say so: if A and then B arrive while
    // blocked, B stands before A.
    if (IsBlacklisted(params->ContentType) || ShouldOpen() != Verdict::Open) {
        params->NavigationType = NavigationType::Stack;
    }
    if (params->NavigationType == NavigationType::Stack) return PushToWaitList({params});
    _waitStackQueue.Enqueue({params});
    RestartWaitListRoutine();
}

void ModalManager::PushToWaitList(ViewInfo entry) {
    _waitStackQueue.Push(std::move(entry));
    RestartWaitListRoutine();
}

void ModalManager::RestartWaitListRoutine(bool skipAnimations) {
    // Replacing the routine under the same key keeps a single one waiting, however many requests
    // arrive.
    CoroutineController::StartCoroutine(this, OpenFromQueue(skipAnimations), _routineKey, {.overrideIfExists = true});
}

void ModalManager::ContentClosed(bool success) {
    ContentManagerBase::ContentClosed(success);
    CoroutineController::DoAfterFixedUpdate(this, [this] { RestartWaitListRoutine(); });
}

bool ModalManager::IsBlacklisted(const std::string& contentType) {
    const ContentTypes* barred = _blackList.TryGetValue(BlackListingManager().ActiveContentType());
    return barred && std::ranges::count(*barred, contentType);
}

ModalManager::Verdict ModalManager::ShouldOpen() {
    const std::optional<ViewInfo> front = _waitStackQueue.PeekStack();
    // A front entry that overrides the blacklist skips both checks below, but not the switch.
    // Blocked takes precedence over SwitchedOff: the first ends the routine until a blacklisting
    // screen opens, the second keeps it checking every frame.
    if (_opensFromWaitList && front && OverridesBlackList(*front->params)) return Verdict::Open;
    if (ActiveView() && IsBlacklisted(ActiveContentType())) return Verdict::Blocked;
    if (front && IsBlacklisted(front->params->ContentType)) return Verdict::Blocked;
    return _opensFromWaitList ? Verdict::Open : Verdict::SwitchedOff;
}

Routine ModalManager::OpenFromQueue(bool skipAnimations) {
    for (Verdict verdict = Verdict::SwitchedOff; verdict != Verdict::Open;) {
        verdict = ShouldOpen();
        if (verdict == Verdict::Blocked) {
            ContentEvent& opening = BlackListingManager().Opening;
            // Unsubscribing first leaves a single subscription when several runs in a row are
            // blocked.
            opening.Unsubscribe(this, &ModalManager::OnBlackListingScreenOpening);
            opening.SubscribeOnce(this, &ModalManager::OnBlackListingScreenOpening);
            co_return;
        }
        // Reached even with an Open verdict, so nothing opens before the end of the current frame.
        co_await Wait::EndOfFrame();
    }
    // ContentClosed restarts the routine once this screen is gone.
    if (ActiveView()) co_return;

    const auto panel = Nav::Panel().ActiveView().As<IPanelAnimationsHandler>();
    // Tested before the pop, so the entry keeps its place while the panel animates.
    if (!skipAnimations && panel && !panel->IsAnimationsFinished() && YieldsTo(*panel)) co_return;

    const std::optional<ViewInfo> entry = _waitStackQueue.Pop();
    if (!entry) co_return OnAllClosed();

    Guarded([&] { OpenEntry(*entry); });
    // An entry without a screen will never close, and those behind it must not wait for that.
    if (!ActiveView()) RestartWaitListRoutine();
}
