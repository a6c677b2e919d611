#pragma once

#include "sdk/navigation/ContentBase.h"

/// A full screen; one is shown at a time. It has no animation and never reports opened by itself.
/// Its manager calls OnClosed after Close, so an override of Close need only hide the panel.
class PanelView : public ContentBase {
public:
    void OpenPanel(const std::shared_ptr<PanelParams>& params);
    void ClosePanel() { CloseAtOnce(); }

    virtual void Open(const std::shared_ptr<PanelParams>& params) { ContentBase::Open(params); }

    const std::shared_ptr<PanelParams>& Parameters() const { return _panelParams; }
    /// A copy, or null before the first open.
    std::shared_ptr<PanelParams> GetParameters() const;

private:
    std::shared_ptr<PanelParams> _panelParams;
};

/// For a panel whose animations must end before a waiting popup or overlay opens.
class IPanelAnimationsHandler {
public:
    virtual bool IsAnimationsFinished() const = 0;

    Event<bool> AllAnimationsFinished;  ///< With whether they were skipped.

protected:
    ~IPanelAnimationsHandler() = default;
};
