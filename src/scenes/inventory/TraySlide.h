#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/UiComponent.h"
#include "scenes/inventory/Tray.h"

/// Brings the tray up from below the screen whenever it is shown.
class TraySlide : public UiComponent {
private:
    static constexpr float kDuration = 0.25f;

    void OnEnable() override {
        const auto lower = [this](float y) { GetRectTransform().SetAnchoredPosition({0, y}); };
        lower(-Tray::kTop);
        Tweens::Kill(this);
        Tweens::Value(this, -Tray::kTop, 0.0f, kDuration, lower).SetEase(Ease::OutCubic).SetUnscaled();
    }
};
