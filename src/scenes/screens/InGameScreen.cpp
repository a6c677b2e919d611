#include "game/ui/panels/InGamePanel.h"
#include "game/ui/trade/SuccessWordsElement.h"
#include "scenes/kit/Kit.h"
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
    screen.Add<InGamePanel>(std::move(panel));
}
