#pragma once

#include "game/ui/panels/InGamePanelParams.h"
#include "sdk/navigation/PanelView.h"

class Text;

/// Shown during play: the level's number, the trade's meters, and the elements that mini-games use.
class InGamePanel : public PanelView {
public:
    struct Setup {
        Ref<Text> levelText;
    };

    explicit InGamePanel(Setup setup) : _setup(std::move(setup)) {}

    void Open(const std::shared_ptr<PanelParams>& params) override;

private:
    Setup _setup;
    std::shared_ptr<InGamePanelParams> _inGameParams;  ///< Of the last open that had them.
};
