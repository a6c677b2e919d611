#pragma once

#include <any>

#include "sdk/navigation/ModalView.h"

/// A dialog over the panel. A concrete popup overrides Open to fill itself, calling this class's first.
class PopupView : public ModalView {
public:
    /// Whether the popup accepted.
    virtual bool OpenPopup(const std::shared_ptr<PopupParams>& params);
    /// Shows the popup again as it was left.
    virtual bool RestorePopup(const std::any& info);
    virtual void ClosePopup() { Close(); }
    /// Without the animation.
    virtual void ClosePopupNow();

    virtual void Open(const std::shared_ptr<PopupParams>& params) { ContentBase::Open(params); }
    virtual void Restore(const std::any& /*info*/) { InternalActivateContent(); }
    /// Reports closed at the end of the animation.
    void Close() override;
    void CloseAtOnce() override { ClosePopupNow(); }
    void CloseButtonClicked() override;

protected:
    virtual void OpeningAnimation();
    virtual void ClosingAnimation();
};
