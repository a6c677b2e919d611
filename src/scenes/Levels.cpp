#include "scenes/Levels.h"

#include "engine/scene/Templates.h"
#include "scenes/popit/PopItLevels.h"
#include "scenes/trade/TradeLevels.h"

void RegisterLevels() {
    Templates::Register("Levels/Level_Tutorial", BuildTutorialLevel);
    Templates::Register("Levels/Level_Trade", BuildTradeLevel);
    Templates::Register("Levels/Level_PopIt", BuildPopItLevel);
    Templates::Register("Levels/Level_MegaPopIt", BuildMegaPopItLevel);
}
