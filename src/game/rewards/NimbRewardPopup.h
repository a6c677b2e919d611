#pragma once

#include <map>

#include "game/rewards/RewardPopupParams.h"
#include "sdk/navigation/PopupView.h"

class Button;
class Text;

/// The view of one kind of reward.
struct NimbRewardElement {
    Ref<GameObject> view;
    Ref<Text> amountText;
};

/// Shows one reward of the inbox. However it is closed, the reward is claimed; paying it is a subclass's work.
class NimbRewardPopup : public PopupView {
public:
    struct Setup {
        Ref<Text> titleText;
        Ref<Text> messageText;
        std::map<std::string, NimbRewardElement> elements;  ///< By reward type; other types are not shown.
        Ref<Button> claimButton;
    };

    explicit NimbRewardPopup(Setup setup) : _setup(std::move(setup)) {}

    void Open(const std::shared_ptr<PopupParams>& params) override;
    void Close() override;
    virtual void ConfirmAndClose() { Close(); }

protected:
    void OnAttached() override;

    virtual void InitializePopup(const NimbRewardPopupParams& params);
    virtual void InitializeRewardView(float value, const NimbRewardElement& element);
    virtual void DisposeRewardViews();
    virtual std::string GetTitleText(const NimbRewardPopupParams&) const { return "Congratulations"; }
    virtual std::string GetMessageText(const NimbRewardPopupParams&) const { return "You earned the following..."; }
    virtual std::string GetRewardFormatted(float value) const;
    Button& ClaimButton() const { return *_setup.claimButton; }

private:
    Setup _setup;
    std::optional<RewardModel> _currentReward;
};
