/*
 * Fills a popup from one reward and claims that reward on closing. Open passes the params to
 * InitializePopup, which keeps a copy of the reward for Close and shows a view for each listed
 * type that has one. Subclasses change the texts and formats through the virtual methods called on
 * the way.
 */
#include "game/rewards/NimbRewardPopup.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/NimbRewardsController.h"

void NimbRewardPopup::OnAttached() {
    ClaimButton().Clicked.Subscribe(this, &NimbRewardPopup::ConfirmAndClose);
}

void NimbRewardPopup::Open(const std::shared_ptr<PopupParams>& params) {
    PopupView::Open(params);
    InitializePopup(dynamic_cast<const NimbRewardPopupParams&>(*params));
}

void NimbRewardPopup::Close() {
    PopupView::Close();
    ClaimButton().SetInteractable(false);
    // Emptied before the claim, so that closing again claims nothing.
    if (const auto reward = std::exchange(_currentReward, {})) NimbRewardsController::ClaimReward(reward->GetId());
    DisposeRewardViews();
}

void NimbRewardPopup::InitializePopup(const NimbRewardPopupParams& params) {
    ClaimButton().SetInteractable(true);
    _currentReward = params.Reward;
    _setup.titleText->SetText(GetTitleText(params));
    _setup.messageText->SetText(GetMessageText(params));

    // Hides what an earlier reward showed, since the loop only turns views on.
    DisposeRewardViews();
    for (const auto& [type, value] : params.Reward.CustomReward->Enumerate()) {
        const auto element = _setup.elements.find(type);
        if (element != _setup.elements.end()) InitializeRewardView(value, element->second);
    }
}

void NimbRewardPopup::InitializeRewardView(float value, const NimbRewardElement& element) {
    element.amountText->SetText(GetRewardFormatted(value));
    element.view->SetActive(true);
}

void NimbRewardPopup::DisposeRewardViews() {
    for (const auto& [type, element] : _setup.elements) element.view->SetActive(false);
}

std::string NimbRewardPopup::GetRewardFormatted(float value) const {
    return ToText(value);
}
