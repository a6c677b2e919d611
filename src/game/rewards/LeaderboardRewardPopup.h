#pragma once

#include "game/rewards/NimbRewardPopup.h"

class MoneyIndicator;
class MovingCrystalAnimator;

/// Tells how a league ended, and pays its coins when the player confirms.
class LeaderboardRewardPopup : public NimbRewardPopup {
public:
    struct Payment {
        Ref<Text> amountText;
        Ref<Transform> initialMoneyTransform;
        Ref<MovingCrystalAnimator> movingCoinAnimator;
        Ref<MoneyIndicator> moneyIndicator;
    };

    LeaderboardRewardPopup(Setup setup, Payment payment)
        : NimbRewardPopup(std::move(setup)), _payment(std::move(payment)) {}

    void ConfirmAndClose() override;
    /// Builds the texts anew, for a change of language.
    void OnLocalize();

private:
    void InitializePopup(const NimbRewardPopupParams& params) override;
    std::string GetTitleText(const NimbRewardPopupParams& params) const override;
    std::string GetMessageText(const NimbRewardPopupParams& params) const override;
    std::string GetRewardFormatted(float value) const override;
    void Pay();

    Payment _payment;
};
