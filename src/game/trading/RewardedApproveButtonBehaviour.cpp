/*
 * Runs the press of the video offer through to the player's approval. StartRewarded reports
 * whether there is a connection; with one, the video's result decides what follows, and without
 * one the approval waits for a notice to close. A video that was not watched can still end in the
 * player's approval, but then the opponent decides for itself.
 */
#include "game/trading/RewardedApproveButtonBehaviour.h"

#include "game/trading/OpponentBehaviour.h"
#include "game/trading/PlayerBehaviour.h"
#include "game/trading/TradingController.h"
#include "game/ui/RewardedButtonBehaviour3D.h"
#include "sdk/navigation/CommonContentTypes.h"
#include "sdk/navigation/Nav.h"

void RewardedApproveButtonBehaviour::Toggle(bool activate) {
    BaseButtonBehaviour::Toggle(activate);
    _adSprite->SetEnabled(activate);
}

void RewardedApproveButtonBehaviour::OnPressed(CharacterBehaviour& character) {
    BaseButtonBehaviour::OnPressed(character);
    _rewardedButton->StartRewarded([this](bool connected) {
        if (!connected) return WaitForNotice();
        _rewardedButton->AdResulted.SubscribeOnce(this, &RewardedApproveButtonBehaviour::OnAdResulted);
    });
}

void RewardedApproveButtonBehaviour::OnAdResulted(bool watched) {
    // Must come before Approve: the forced action replaces the opponent's next decision, so it has
    // to be set when the player's approval reaches the referee.
    if (watched) TradingController::Instance()->Opponent()->ForceToPerformAction(TradeActionType::Approve);
    if (!watched && Nav::Overlay().CompareActiveContentType(CommonContentTypes::kLoadingOverlay)) {
        WaitForNotice();
        Closed.Raise();
    } else {
        Approve();
    }
}

// The approval waits until the player has read why there is no video.
void RewardedApproveButtonBehaviour::WaitForNotice() {
    Nav::Overlay().Closing.Subscribe(this, &RewardedApproveButtonBehaviour::OnOverlayClosing);
}

void RewardedApproveButtonBehaviour::OnOverlayClosing(const std::string& contentType) {
    // Other overlays may close in the meantime; the subscription stays until one of these two
    // notices does.
    if (contentType != CommonContentTypes::kNoInternetOverlay && contentType != AdContentTypes::kAdsNotReadyOverlay) {
        return;
    }
    // Dropped first, so that a later notice cannot approve a second time.
    Nav::Overlay().Closing.UnsubscribeAll(this);
    Approve();
}

void RewardedApproveButtonBehaviour::Approve() {
    const auto referee = TradingController::Instance();
    referee->ApproveTrade(*referee->Player());
    Closed.Raise();
}
