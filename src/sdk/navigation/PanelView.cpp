/*
 * Stores a panel's parameters before opening it, so that Open overrides can read them.
 */
#include "sdk/navigation/PanelView.h"

void PanelView::OpenPanel(const std::shared_ptr<PanelParams>& params) {
    _panelParams = params;
    Open(params);
}

std::shared_ptr<PanelParams> PanelView::GetParameters() const {
    return _panelParams ? _panelParams->CreateShallowCopy() : nullptr;
}
