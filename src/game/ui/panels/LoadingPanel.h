#pragma once

#include "sdk/navigation/PanelView.h"

/// Shown from launch until the first level is on screen.
class LoadingPanel : public PanelView {
public:
    void Open(const std::shared_ptr<PanelParams>& params) override {
        PanelView::Open(params);
        SetIsSuccess(false);
    }
};
