#pragma once

#include "sdk/navigation/ContentManagerBase.h"
#include "sdk/navigation/PanelView.h"

/// Shows one full-screen panel at a time.
class PanelManager : public ContentManagerBase {
public:
    Ref<PanelView> ActivePanelView() const { return ActiveView().As<PanelView>(); }
    /// The last one that closed.
    const Ref<PanelView>& PreviousPanelView() const { return _previousPanelView; }
    /// Throws for an unknown content type.
    Ref<PanelView> GetPanelView(const std::string& contentType) const;

    /// Refused while a panel is open.
    Ref<ContentBase> Open(const std::string& contentType);
    virtual Ref<ContentBase> Open(const std::shared_ptr<PanelParams>& params);
    /// Closes the open panel and opens this one a physics step later. Does nothing if this one is open.
    void ChangePanel(const std::string& contentType);
    void ChangePanel(const std::shared_ptr<PanelParams>& params);
    void Close() override;

protected:
    void ContentClosed(bool success) override;

private:
    Ref<PanelView> _previousPanelView;
};
