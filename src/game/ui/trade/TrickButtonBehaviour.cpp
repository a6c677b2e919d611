/*
 * Offers the trick in return for an ad, and slides its button in and out as the trade goes on.
 * Follow ties it to the referee: a prop from the player brings it in, while an exchange, a new
 * trade or a running trick sends it out. Claim turns player input off before the ad, and the ad's
 * result leads either to input being restored or to the trick.
 */
#include "game/ui/trade/TrickButtonBehaviour.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/data/GameConfig.h"
#include "game/flow/InGameController.h"
#include "game/foundation/InputController.h"
#include "game/trading/BarvonneLevelBehaviour.h"
#include "game/trading/PlayerBehaviour.h"
#include "game/trading/PlayerController.h"
#include "game/trading/TradingController.h"
#include "game/trading/TrickBehaviour.h"
#include "game/ui/RewardedButtonBehaviour.h"

bool TrickButtonBehaviour::ShowTrickButton() {
    return GameConfig::TrickEnable() && !InGameController::Instance()->IsTutorialLevel() &&
           BarvonneLevelBehaviour::IsCurrent();
}

void TrickButtonBehaviour::Awake() {
    _setup.trickButton->Clicked.Subscribe(this, &TrickButtonBehaviour::Claim);
    TrickBehaviour::TrickStateChanged().Subscribe(this, &TrickButtonBehaviour::OnTrickStateChanged);
}

void TrickButtonBehaviour::OnEnable() {
    _setup.trickButton->GetObject().SetActive(ShowTrickButton());
    if (!ShowTrickButton()) return;

    TradingController& referee = *TradingController::Instance();
    // Follow is skipped while a trick behaviour is held, so reopening the panel doesn't double the
    // subscriptions.
    if (!_trickBehaviour) Follow(referee);
    // The panel opens only after the level's first prop is down.
    _setup.trickButton->SetInteractable(referee.IsPlayersTurn());
    // Sets the place from the table as it stands, since a prop placed before Follow subscribed was
    // not heard here.
    ToggleTrickButton(referee.IsTradeOpen() && !referee.PropsPlacedByPlayer().empty());
}

// For the whole level, even while the panel is closed: only the next trade gives the sides their turns back.
void TrickButtonBehaviour::Follow(TradingController& referee) {
    _trickBehaviour = Scene::Find<TrickBehaviour>(Search::IncludeInactive);
    // Left true from an earlier level, this flag would block the button from sliding in.
    _isTrickActive = false;
    _setup.trickRect->SetAnchoredPosition({kHiddenX, _setup.trickRect->AnchoredPosition().y});

    const CharacterBehaviour* player = referee.Player().Get();
    referee.NewTradeStarted.Subscribe(this, &TrickButtonBehaviour::OnNewTradeStarted);
    referee.Exchanged.Subscribe(this, [this] { ToggleTrickButton(false); });
    referee.TurnStarted.Subscribe(
        this, [this, player](CharacterBehaviour& owner) { _setup.trickButton->SetInteractable(&owner == player); });
    // The event carries whoever placed the prop, so the address is compared to let only the
    // player's props bring the button in.
    referee.PropPlaced.Subscribe(this, [this, player](CharacterBehaviour& placer, const PropData&) {
        if (&placer == player) ToggleTrickButton(true);
    });
}

void TrickButtonBehaviour::OnNewTradeStarted(CharacterBehaviour& opener) {
    _trickBehaviour->ToggleCanPlay(true);
    // Restores the input that Claim turned off, which the watched path in OnAdResulted doesn't
    // turn back on itself.
    if (dynamic_cast<PlayerBehaviour*>(&opener)) PlayerController::ToggleInput(true);
    ToggleTrickButton(false);
}

void TrickButtonBehaviour::OnTrickStateChanged(bool running) {
    _isTrickActive = running;
    // The end of a trick doesn't bring the button back; it clears the flag, so the player's next
    // prop can.
    if (running) ToggleTrickButton(false);
}

void TrickButtonBehaviour::ToggleTrickButton(bool active) {
    // Only showing is refused during a trick; hiding still goes through.
    if (_isTrickActive && active) return;
    Tweens::Kill(_setup.trickRect);
    UiTweens::AnchorMoveX(*_setup.trickRect, active ? kShownX : kHiddenX, 1);
}

void TrickButtonBehaviour::Claim() {
    if (!InputController::Instance()->Active() || !PlayerController::Instance()->IsAwaitingMove()) return;
    // Turned off before the ad is requested, so the player can't move meanwhile. A failed
    // connection turns it on again, and so does an unwatched ad if it is still the player's turn.
    PlayerController::ToggleInput(false);
    _setup.rewardedButton->StartRewarded([this](bool connected) {
        if (!connected) return PlayerController::ToggleInput(true);
        _setup.rewardedButton->AdResulted.SubscribeOnce(this, &TrickButtonBehaviour::OnAdResulted);
    });
}

void TrickButtonBehaviour::OnAdResulted(bool watched) {
    // The opponent may have lost patience, and ended the level, while the video ran.
    if (!_trickBehaviour || !TradingController::Instance()->IsPlayersTurn()) return;
    if (!watched) return PlayerController::ToggleInput(true);
    ToggleTrickButton(false);
    _trickBehaviour->StartTrick();
}
