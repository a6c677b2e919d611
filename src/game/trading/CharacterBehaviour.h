#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/trading/TradeActionType.h"

class BaseButtonBehaviour;
class HandBehaviour;
class PropBehaviour;

using PropList = std::vector<Ref<PropBehaviour>>;

/// One side of the table: its stock of props, its hand and its three buttons. It hears the referee's calls and passes
/// on those that are meant for it.
class CharacterBehaviour : public Component {
public:
    virtual void Initialize(PropList myProps);
    /// Takes props off the table: the other side's after a deal, or else its own.
    virtual void PickProps(const PropList& props, bool acceptTrade) = 0;
    /// Sends the hand to a button; the action runs when the hand is done.
    void DoPress(Ref<BaseButtonBehaviour> button, Action pressAction);

    const PropList& MyProps() const { return _myProps; }
    /// While false, the character lets its turns go by.
    bool CanPlay() const { return _canPlay; }
    void SetCanPlay(bool canPlay) { _canPlay = canPlay; }
    /// One of its buttons is on its way down or up.
    bool IsPressing() const;

    // Handed out by the table.
    Ref<BaseButtonBehaviour> ApproveButton;
    Ref<BaseButtonBehaviour> RequestButton;
    Ref<BaseButtonBehaviour> RejectButton;

protected:
    explicit CharacterBehaviour(Ref<HandBehaviour> hand) : _hand(std::move(hand)) {}

    void Awake() override;
    virtual void OnTurnEnded(CharacterBehaviour& turnOwner, TradeActionType performedAction);
    virtual void OnButtonPressed(BaseButtonBehaviour& button);
    /// What the other side did with its turn.
    virtual void OpponentPerformedAction(TradeActionType action) = 0;
    /// Only for the side that opens the trade.
    virtual void OnNewTradeStarted() = 0;
    virtual void OnMyTurn() = 0;
    virtual void OnMyTurnEnded() = 0;

    PropList _myProps;
    Ref<HandBehaviour> _hand;

private:
    bool _canPlay = true;
};
