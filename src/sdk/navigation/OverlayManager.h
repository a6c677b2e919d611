#pragma once

#include "sdk/navigation/ModalManager.h"
#include "sdk/navigation/OverlayView.h"

/// Shows one overlay at a time, above the popups.
class OverlayManager : public ModalManager {
public:
    struct Setup {
        BlackList overlayBlackList;    ///< By the open overlay.
        ContentTypes noDuplicateList;  ///< Of each, only one may be open or waiting.
    };

    explicit OverlayManager(Setup setup);

    Ref<OverlayView> ActiveOverlayView() const { return ActiveView().As<OverlayView>(); }
    /// The last one that closed.
    const Ref<OverlayView>& PreviousOverlayView() const { return _previousOverlayView; }
    /// Throws for an unknown content type.
    Ref<OverlayView> GetOverlayView(const std::string& contentType) const;

    /// Refused while an overlay is open.
    Ref<ContentBase> Open(const std::string& contentType);
    /// Takes the place of an open overlay.
    virtual Ref<ContentBase> Open(const std::shared_ptr<OverlayParams>& params);

    void Register(const std::string& contentType, NavigationType navigationType = NavigationType::Stack);
    void Register(const std::shared_ptr<OverlayParams>& params);

    void Close() override;

    /// The master switch of opening from the wait list.
    bool ShouldOpenOverlay() const { return _opensFromWaitList; }
    void SetShouldOpenOverlay(bool should) { _opensFromWaitList = should; }

    Event<> AllOverlaysClosed;  ///< The wait list ran empty with no overlay open.

private:
    void ContentClosed(bool success) override;
    ContentManagerBase& BlackListingManager() override { return *this; }
    bool OverridesBlackList(const ModalParams&) const override { return true; }
    bool YieldsTo(IPanelAnimationsHandler&) override { return false; }
    void OpenEntry(const ViewInfo& entry) override;
    void OnAllClosed() override { AllOverlaysClosed.Raise(); }

    Ref<OverlayView> _previousOverlayView;
};
