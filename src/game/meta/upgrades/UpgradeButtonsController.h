#pragma once

#include <vector>

#include "engine/scene/Component.h"

class UpgradeButton;
class UpgradeController;

/// Prices the upgrade buttons, and decides after every change which take coins and which a video.
class UpgradeButtonsController : public Component {
public:
    struct Setup {
        std::vector<Ref<UpgradeButton>> upgradeButtons;
    };

    explicit UpgradeButtonsController(Setup setup) : _setup(std::move(setup)) {}

    static int GetUpgradePrice(int level);
    static void DecreaseCoin(int amount);

    void Initialize(UpgradeController& room);
    void Dispose();
    void SetButtonsType();

    const UpgradeController& Room() const { return *_upgradeController; }

private:
    void OnEnable() override { SetButtonsType(); }

    Setup _setup;
    Ref<UpgradeController> _upgradeController;
};
