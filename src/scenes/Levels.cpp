#include "scenes/Levels.h"

#include "engine/scene/Templates.h"
#include "scenes/trade/TradeLevels.h"

void RegisterLevels() {
    Templates::Register("Levels/Level_Tutorial", BuildTutorialLevel);
    Templates::Register("Levels/Level_Trade", BuildTradeLevel);
}
