/*
 * Keeps the player's stock in step with the table and ties pointer input to the turn. Props enter
 * the stock through PickProps and leave it through OnPropPlaced, which also tells the referee;
 * both raise OutOfProps when they find nothing left. Input opens in OnMyTurn, or in OnEnable if
 * the turn is already the player's, and closes once a prop is placed or the turn ends.
 */
#include "game/trading/PlayerBehaviour.h"

#include "engine/core/Slot.h"
#include "game/data/GameConfig.h"
#include "game/data/PropData.h"
#include "game/meta/AudioController.h"
#include "game/props/PlayerPropController.h"
#include "game/trading/BaseButtonBehaviour.h"
#include "game/trading/HandBehaviour.h"
#include "game/trading/PlayerController.h"
#include "game/trading/PropBehaviour.h"
#include "game/trading/TradingController.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

struct PlayerEvents {
    Event<> outOfProps;
    Event<PropBehaviour&> propPicked;
};

// Times only the put-down sound. The fall itself is left to physics, so the two are not linked.
constexpr float kFallDuration = 0.25f;

}  // namespace

Event<>& PlayerBehaviour::OutOfProps() {
    return Slot<PlayerEvents>().outOfProps;
}

Event<PropBehaviour&>& PlayerBehaviour::PropPicked() {
    return Slot<PlayerEvents>().propPicked;
}

// The prop joins the stock before PropPicked is raised, so a listener that counts the stock finds
// it included.
void PlayerBehaviour::PickProps(const PropList& props, bool acceptTrade) {
    const bool byHand = GameConfig::TableTurnEnabled();
    if (byHand) _hand->SweepProps(props, acceptTrade);
    for (const auto& prop : props) {
        prop->ToggleKinematic(true);
        if (!byHand) prop->PutAway(_propGatheringPoint);
        _myProps.push_back(prop);
        PropPicked().Raise(*prop);
    }
    if (_myProps.empty()) OutOfProps().Raise();
}

void PlayerBehaviour::OnPropPlaced(PropBehaviour& prop) {
    TradingController::Instance()->PlaceProp(*this, prop);

    // What lies on the table is a fresh instance; the stock holds a copy in its stead.
    const auto copy = std::ranges::find(_myProps, prop.Data().Name(), [](auto& held) { return held->Data().Name(); });
    // Erases a single copy: of two held props with the same name, one stays. Without a match the
    // stock is unchanged.
    if (copy != _myProps.end()) _myProps.erase(copy);
    // Locked props do not count here, so the event can come while the stock still holds some.
    if (GetUnlockedPropCount() <= 0) OutOfProps().Raise();

    CoroutineController::DoAfterGivenTime(this, kFallDuration,
                                          [] { AudioController::Play(AudioOwner::ItemPutDownOnTable); });
    PlayerController::ToggleInput(false);
}

// Goes straight to the button, without the checks on owner and turn that PlayerController makes
// for a touch. Other actions do nothing.
void PlayerBehaviour::ForceAction(TradeActionType actionType) {
    if (actionType == TradeActionType::Reject) RejectButton->Press(*this);
    if (actionType == TradeActionType::Request) RequestButton->Press(*this);
    if (actionType == TradeActionType::Approve) ApproveButton->Press(*this);
}

int PlayerBehaviour::GetUnlockedPropCount() const {
    return static_cast<int>(std::ranges::count_if(_myProps, [](const auto& prop) {
        return prop->UnlockStatus() == UnlockType::Unlocked ||
               PlayerPropController::Instance()->IsUnlocked(prop->Data());
    }));
}

// The turn may have come back while the table was hidden, and the sandbox leaves the input as it found it.
void PlayerBehaviour::OnEnable() {
    const auto referee = TradingController::InstanceIfAny();
    if (referee && referee->IsPlayersTurn()) PlayerController::ToggleInput(true);
}

void PlayerBehaviour::OnButtonPressed(BaseButtonBehaviour& button) {
    // PlayerController reads the same setting to choose between DoPress and an immediate press, so
    // the two must agree.
    if (GameConfig::CuteHandEnabled()) CharacterBehaviour::OnButtonPressed(button);
}

void PlayerBehaviour::OnMyTurn() {
    PlayerController::ToggleInput(true);
}

void PlayerBehaviour::OnMyTurnEnded() {
    PlayerController::ToggleInput(false);
}
