#pragma once

#include "sdk/navigation/ModalManager.h"
#include "sdk/navigation/PopupView.h"

/// Shows one popup at a time over the panel. Register waits for a popup's turn; Open does not.
class PopupManager : public ModalManager {
public:
    struct Setup {
        BlackList panelBlackList;      ///< By the open panel.
        ContentTypes noDuplicateList;  ///< Of each, only one may be open or waiting.
        ContentTypes popupsWithTransparentBackground;
        ContentTypes popupsWithNoRaycastingBackground;
    };

    explicit PopupManager(Setup setup);

    Ref<PopupView> ActivePopupView() const { return ActiveView().As<PopupView>(); }
    /// Throws for an unknown content type.
    Ref<PopupView> GetPopupView(const std::string& contentType) const;
    /// The sorting order for a canvas inside the open popup.
    int CurrentOrder() const { return _parentOrder + 5; }

    void Register(const std::string& contentType, NavigationType navigationType = NavigationType::Stack);
    void Register(const std::shared_ptr<PopupParams>& params);
    /// Puts a popup at the front of the wait list with the parameters it last had. False if it never had any.
    bool Restore(const std::string& contentType, std::any restoreArgs = {});

    Ref<ContentBase> Open(const std::string& contentType, NavigationType navigationType = NavigationType::Stack);
    Ref<ContentBase> Open(const std::shared_ptr<PopupParams>& params);

    void Close() override;
    /// Without the animation.
    void CloseNow();
    /// These two leave a popup of another content type open.
    void Close(const std::string& contentType);
    void CloseNow(const std::string& contentType);

    /// The master switch of opening from the wait list.
    bool ShouldOpenPopup() const { return _opensFromWaitList; }
    void SetShouldOpenPopup(bool should) { _opensFromWaitList = should; }

    const ContentTypes& PopupsWithTransparentBackground() const { return _transparentPopups; }
    const ContentTypes& PopupsWithNoRaycastingBackground() const { return _nonBlockingPopups; }

    Event<> IncomingPopupScreen;  ///< A request enters the wait list.
    Event<> AllPopupsClosed;      ///< The wait list ran empty with no popup open.

private:
    void Start() override;
    ContentManagerBase& BlackListingManager() override;
    bool OverridesBlackList(const ModalParams& params) const override;
    bool YieldsTo(IPanelAnimationsHandler& animatingPanel) override;
    void OpenEntry(const ViewInfo& entry) override;
    void OnAllClosed() override { AllPopupsClosed.Raise(); }

    Ref<PopupView> InitializePopup(const std::shared_ptr<PopupParams>& params);
    bool IsAnotherActive(const std::string& contentType) const;
    void OnPanelAnimationsFinished() { RestartWaitListRoutine(true); }

    ContentTypes _transparentPopups;
    ContentTypes _nonBlockingPopups;
    int _parentOrder = 0;
};
