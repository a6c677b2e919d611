#pragma once

#include "engine/core/Math.h"
#include "sdk/navigation/PanelView.h"

class MovingCoinAnimator;
class TryFidgetsTabControlElement;

/// One layout of the sandbox's panel.
struct TryFidgetPanelSettings {
    Ref<GameObject> panelObject;
    Ref<TryFidgetsTabControlElement> tabControlElement;
    Ref<MovingCoinAnimator> movingCoinAnimator;  ///< Anchored to the panel's bottom-left corner.
};

/// The sandbox's screen, in the layout that matches the tray's. It pays for a half-popped board.
class TryFidgetsPanel : public PanelView {
public:
    struct Setup {
        TryFidgetPanelSettings defaultPanel;
        TryFidgetPanelSettings newPanel;  ///< While the tab system is on.
    };

    explicit TryFidgetsPanel(Setup setup) : _setup(std::move(setup)) {}

    TryFidgetsTabControlElement& TabControlElement() const;
    MovingCoinAnimator& GetMovingCoinAnimator() const;

    void Open(const std::shared_ptr<PanelParams>& params) override;
    void Close() override;

private:
    const TryFidgetPanelSettings& ActiveLayout() const;
    void OnFidgetHalflyPopped(Vec2 screenPoint);

    Setup _setup;
};
