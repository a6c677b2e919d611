/*
 * Connects one side of the table to the referee's events and to its own buttons. Starts of trades
 * and turns are filtered by character before they reach the subclass hooks, while the end of a
 * turn reaches both sides and is sorted in OnTurnEnded. The buttons must be assigned before
 * Initialize, which subscribes to them.
 */
#include "game/trading/CharacterBehaviour.h"

#include "game/trading/BaseButtonBehaviour.h"
#include "game/trading/HandBehaviour.h"
#include "game/trading/TradingController.h"

void CharacterBehaviour::Awake() {
    const auto referee = TradingController::Instance();
    if (!referee) return;
    referee->NewTradeStarted.Subscribe(this, [this](CharacterBehaviour& opener) {
        if (&opener == this) OnNewTradeStarted();
    });
    // With _canPlay off, OnMyTurn is skipped, yet the character still hears turns end.
    referee->TurnStarted.Subscribe(this, [this](CharacterBehaviour& turnOwner) {
        if (&turnOwner == this && _canPlay) OnMyTurn();
    });
    referee->TurnEnded.Subscribe(this, &CharacterBehaviour::OnTurnEnded);
}

void CharacterBehaviour::Initialize(PropList myProps) {
    _myProps = std::move(myProps);
    for (const auto& button : {ApproveButton, RequestButton, RejectButton}) {
        button->Pressed.Subscribe(this, &CharacterBehaviour::OnButtonPressed);
    }
    _hand->Initialize();
}

void CharacterBehaviour::DoPress(Ref<BaseButtonBehaviour> button, Action pressAction) {
    _hand->PressButton(button, std::move(pressAction));
}

bool CharacterBehaviour::IsPressing() const {
    return ApproveButton->IsPressing() || RequestButton->IsPressing() || RejectButton->IsPressing();
}

void CharacterBehaviour::OnTurnEnded(CharacterBehaviour& turnOwner, TradeActionType performedAction) {
    if (&turnOwner == this) {
        OnMyTurnEnded();
    } else {
        OpponentPerformedAction(performedAction);
    }
}

void CharacterBehaviour::OnButtonPressed(BaseButtonBehaviour&) {
    _hand->ReturnToDefaultPos();
}
