/*
 * Ties the path of each level to the function that builds it, in one table. The functions are
 * handed over, not called here. BeforeScene in the main scene runs this, so the paths are
 * registered before any object of the scene is built.
 */
#include "scenes/Levels.h"

#include "engine/scene/Templates.h"
#include "scenes/dice/DuelLevel.h"
#include "scenes/minigames/BurnLevel.h"
#include "scenes/minigames/CleaningLevel.h"
#include "scenes/minigames/GratingLevel.h"
#include "scenes/minigames/MatchLevel.h"
#include "scenes/minigames/SortLevel.h"
#include "scenes/minigames/TrimLevel.h"
#include "scenes/popit/PopItLevels.h"
#include "scenes/soap/SoapLevel.h"
#include "scenes/trade/TradeLevels.h"

// A new level needs its header above and a line here. The path and the builder's name need not
// match: "Level_PopItDice" is built by BuildDuelLevel, and "Level_FidgetSort" by BuildSortLevel.
void RegisterLevels() {
    Templates::Register("Levels/Level_Tutorial", BuildTutorialLevel);
    Templates::Register("Levels/Level_Trade", BuildTradeLevel);
    Templates::Register("Levels/Level_FidgetSort", BuildSortLevel);
    Templates::Register("Levels/Level_FidgetBurn", BuildBurnLevel);
    Templates::Register("Levels/Level_FidgetMatch", BuildMatchLevel);
    Templates::Register("Levels/Level_FidgetCleaning", BuildCleaningLevel);
    Templates::Register("Levels/Level_FidgetTrim", BuildTrimLevel);
    Templates::Register("Levels/Level_Grating", BuildGratingLevel);
    Templates::Register("Levels/Level_PopIt", BuildPopItLevel);
    Templates::Register("Levels/Level_MegaPopIt", BuildMegaPopItLevel);
    Templates::Register("Levels/Level_PopItDice", BuildDuelLevel);
    Templates::Register("Levels/Level_Soap", BuildSoapLevel);
}
