#include "game/ui/panels/InGamePanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"

void InGamePanel::Open(const std::shared_ptr<PanelParams>& params) {
    if (auto inGameParams = std::dynamic_pointer_cast<InGamePanelParams>(params)) _inGameParams = inGameParams;
    _setup.levelText->SetText("LEVEL " + ToText(PlayerData::PlayerLevel()));
    PanelView::Open(_inGameParams ? _inGameParams : params);
}
