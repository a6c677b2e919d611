/*
 * Builds the screen shown during a level by filling an InGamePanel::Setup from the trade, pop-it
 * and dice builders, then adding the panel once the setup is complete. The speech bubble, trick
 * button, progress bar and leaderboard button go on the screen without being recorded in that
 * setup.
 */
#include "game/minigames/cleaning/LevelProgressUIController.h"
#include "game/minigames/dice/ItemPickerElement.h"
#include "game/minigames/popit/PopItProgress.h"
#include "game/minigames/popit/mega/MegaPopItMovingCoinAnimator.h"
#include "game/minigames/popit/mega/MegaPopItTimer.h"
#include "game/ui/panels/InGamePanel.h"
#include "game/ui/trade/SuccessWordsElement.h"
#include "scenes/dice/ItemPickerView.h"
#include "scenes/kit/Kit.h"
#include "scenes/leaderboard/LeaderboardScene.h"
#include "scenes/popit/PopItViews.h"
#include "scenes/screens/MainPanels.h"
#include "scenes/trade/TradeViews.h"

void BuildInGamePanel(GameObject& screen) {
    InGamePanel::Setup panel;
    panel.levelText = Labels::Badge(screen, Place::TopRight({-160, -86}, {270, 84}), "", Skins::kPurple).text;
    panel.goIndicatorPanel = TradeViews::BuildMeter(screen);
    panel.goProfitProgress = TradeViews::BuildProfitBar(screen);
    panel.successWordsElement = TradeViews::BuildDealWord(screen);
    TradeViews::BuildSpeechBubble(screen);
    TradeViews::BuildTrickButton(screen);
    panel.rewardedBubble = TradeViews::BuildRewardedBubble(screen);
    panel.popProgress = PopItViews::BuildProgress(screen);
    panel.megaTimer = PopItViews::BuildTimer(screen);
    panel.megaMovingCoinAnimator = PopItViews::BuildCoinFlights(screen);
    const auto progress = Controls::ProgressBar(screen, Place::Top({0, -215}, {620, 64}), Skins::kBlue);
    // This controller gets the bar's root and fill directly, so the panel's setup has no entry for
    // them.
    screen.Add<LevelProgressUIController>(ProgressElement{progress.root, progress.fill});
    // The screen is passed twice because it is also the button's parent here; the main menu passes
    // a column instead.
    AddLeaderboardButton(screen, screen, Place::TopLeft({80, -205}, Buttons::kIconSize));
    panel.itemPicker = BuildItemPicker(screen);
    screen.Add<InGamePanel>(std::move(panel));
}
