/*
 * Shows a league reward and pays its coins once the player confirms. ConfirmAndClose locks the
 * button and sends coins towards the money indicator, handing Pay and Close to the animation as
 * callbacks. The button's state doubles as the sign that payment has not begun, which OnLocalize
 * relies on. Texts come from the override in the params if there is one, otherwise from the
 * reward's source.
 */
#include "game/rewards/LeaderboardRewardPopup.h"

#include <fmt/format.h>

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/KiloFormatter.h"
#include "game/foundation/MoneyIndicator.h"
#include "game/foundation/MovingCrystalAnimator.h"
#include "game/rewards/LeagueReward.h"
#include "game/rewards/NimbRewardsController.h"

namespace {

constexpr char kOtherSourceText[] = "You earned...";

// Throws for any other kind of reward, so InitializePopup fails before such a reward can reach
// Pay.
const LeagueReward& LeagueRewardOf(const RewardModel& reward) {
    const auto* league = dynamic_cast<const LeagueReward*>(reward.CustomReward.get());
    if (!league) throw std::invalid_argument("Reward is not a league reward");
    return *league;
}

// The result points into the params and is valid only as long as they are. Null means that the
// popup's own texts apply.
const PopupTextViewContent* OverrideOf(const NimbRewardPopupParams& params) {
    const auto* game = dynamic_cast<const GameRewardPopupParams*>(&params);
    return game && game->ContentOverride ? &*game->ContentOverride : nullptr;
}

}  // namespace

void LeaderboardRewardPopup::ConfirmAndClose() {
    // Locked before the animation starts, so that a second press can't start another payment.
    ClaimButton().SetInteractable(false);
    MovingCrystalAnimator& coins = *_payment.movingCoinAnimator;
    coins.GetTransform().SetPosition(_payment.initialMoneyTransform->Position());
    coins.SetTargetPosition(*_payment.moneyIndicator->MovingMoneyTarget());
    coins.Move([this] { Pay(); }, [this] { Close(); });
}

void LeaderboardRewardPopup::OnLocalize() {
    // Once the coins are under way this would unlock the button, and pay them again.
    if (Params() && ClaimButton().IsInteractable()) InitializePopup(*ParamsAs<NimbRewardPopupParams>());
}

void LeaderboardRewardPopup::InitializePopup(const NimbRewardPopupParams& params) {
    NimbRewardPopup::InitializePopup(params);
    // Rounded as in Pay, so this text matches what is added: 99.6 coins show and pay as 100.
    _payment.amountText->SetText(Extensions::Beautify(RoundToInt(LeagueRewardOf(params.Reward).Coin())));
    _payment.moneyIndicator->InitializeValue(PlayerData::CurrencyAmount());
}

std::string LeaderboardRewardPopup::GetTitleText(const NimbRewardPopupParams& params) const {
    if (const auto* content = OverrideOf(params)) return content->Title;
    return params.Reward.SourceType == RewardSourceType::kLeaderboard ? "League Completed!" : kOtherSourceText;
}

std::string LeaderboardRewardPopup::GetMessageText(const NimbRewardPopupParams& params) const {
    if (const auto* content = OverrideOf(params)) return content->Message;
    if (params.Reward.SourceType != RewardSourceType::kLeaderboard) return kOtherSourceText;
    return fmt::format("You've completed at {}. Place!", LeagueRewardOf(params.Reward).Rank());
}

std::string LeaderboardRewardPopup::GetRewardFormatted(float value) const {
    return KiloFormatter::KiloFormat(TruncateToInt(value));
}

void LeaderboardRewardPopup::Pay() {
    const RewardModel& reward = ParamsAs<NimbRewardPopupParams>()->Reward;
    PlayerData::AddCurrency(RoundToInt(LeagueRewardOf(reward).Coin()));
    _payment.moneyIndicator->UpdateValue(PlayerData::CurrencyAmount());
    // When Close later claims the same reward, its id is no longer in the inbox, and ClaimReward
    // then only saves.
    NimbRewardsController::ClaimReward(reward.GetId());
    // In the same commit as the claim, so that no crash can lose the coins or pay them twice.
    PlayerStats::SaveDirtyStats();
}
