#pragma once

#include "sdk/navigation/ModalView.h"

/// A screen over everything, popups included. A concrete overlay overrides Open, calling this class's first.
class OverlayView : public ModalView {
public:
    void OpenOverlay(const std::shared_ptr<OverlayParams>& params);
    void CloseOverlay() { Close(); }

    virtual void Open(const std::shared_ptr<OverlayParams>& params) { ContentBase::Open(params); }
    /// Reports closed at the end of the animation, if there is one; once, however often it is called.
    void Close() override;
    void CloseAtOnce() override;
    void CloseButtonClicked() override;

    const std::shared_ptr<OverlayParams>& Parameters() const { return _overlayParams; }
    bool IsClosing() const { return _closing; }

private:
    std::shared_ptr<OverlayParams> _overlayParams;
    bool _closing = false;
};
