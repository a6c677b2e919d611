#pragma once

#include "engine/scene/Layer.h"
#include "game/meta/skins/SkinShopPage.h"
#include "sdk/navigation/PanelView.h"

/// The skin shop. While it is open the hands, the tray and the table's input are put away.
class SkinShopPanel : public PanelView {
public:
    struct Setup {
        SkinShopPage::Shared shared;
        Ref<SkinShopTabControlElement> tabControlElement;
        Ref<GameObject> inventoryContainer;
        Ref<GameObject> uiBlocker;  ///< Takes all input during a roulette.
        LayerMask handLayer = 0;
    };

    explicit SkinShopPanel(Setup setup) : _setup(std::move(setup)) {}

    void Open(const std::shared_ptr<PanelParams>& params) override;
    void Close() override;
    void SwitchToMainPanel();

private:
    void ToggleTable(bool inPlay);

    Setup _setup;
    Scope _whileOpen;
};
