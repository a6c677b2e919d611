#pragma once

#include <any>
#include <optional>
#include <vector>

#include "sdk/navigation/ContentManagerBase.h"
#include "sdk/navigation/StackQueue.h"
#include "sdk/runtime/ZorbLog.h"

class IPanelAnimationsHandler;

/// What the popup and overlay managers share: one screen at a time, and a wait list whose front entry opens shortly
/// after the open screen has closed.
class ModalManager : public ContentManagerBase {
public:
    using ContentTypes = std::vector<std::string>;
    /// From the content type of a screen to those that may not open while it is shown.
    using BlackList = SerializableDictionary<std::string, ContentTypes>;

    bool IsQueueStackEmpty() const { return _waitStackQueue.Count() == 0; }
    bool ExistsInQueue(const std::string& contentType) const;
    void EmptyQueue() { _waitStackQueue.Clear(); }

    /// As if the open screen's close button were pressed.
    void CloseButtonClicked();

protected:
    struct ViewInfo {
        std::shared_ptr<ModalParams> params;
        std::optional<std::any> restoreArgs;  ///< Present when the view is to be shown again as it was left.
    };

    ModalManager(ZorbLog log, std::string routineKey, BlackList blackList, ContentTypes noDuplicateList);

    /// False, with a warning, for a second request of a type that may be there only once.
    bool Admits(const ModalParams& params) const;
    void AddToWaitList(const std::shared_ptr<ModalParams>& params);
    void PushToWaitList(ViewInfo entry);
    void RestartWaitListRoutine(bool skipAnimations = false);
    void ContentClosed(bool success) override;

    /// The manager whose open screen selects the blacklist.
    virtual ContentManagerBase& BlackListingManager() = 0;
    virtual bool OverridesBlackList(const ModalParams& params) const = 0;
    /// Whether the wait list is to rest now; the manager then restarts it itself.
    virtual bool YieldsTo(IPanelAnimationsHandler& animatingPanel) = 0;
    virtual void OpenEntry(const ViewInfo& entry) = 0;
    virtual void OnAllClosed() = 0;

    const ZorbLog _log;
    bool _opensFromWaitList = true;

private:
    enum class Verdict { Open, SwitchedOff, Blocked };

    bool IsBlacklisted(const std::string& contentType);
    Verdict ShouldOpen();
    Routine OpenFromQueue(bool skipAnimations);
    void OnBlackListingScreenOpening() { RestartWaitListRoutine(); }

    std::string _routineKey;
    BlackList _blackList;
    ContentTypes _noDuplicateList;
    StackQueue<ViewInfo> _waitStackQueue;
};
