#pragma once

#include "engine/core/Math.h"
#include "game/trading/CharacterBehaviour.h"

/// The human side of the table.
class PlayerBehaviour : public CharacterBehaviour {
public:
    struct Setup {
        Ref<HandBehaviour> hand;
        Vec3 propGatheringPoint{0};  ///< Where props go that are taken without the hand.
    };

    explicit PlayerBehaviour(Setup setup)
        : CharacterBehaviour(setup.hand), _propGatheringPoint(setup.propGatheringPoint) {}

    /// Nothing is left to trade, which loses the level.
    static Event<>& OutOfProps();
    /// A prop came into the player's stock, back from the table or from the opponent.
    static Event<PropBehaviour&>& PropPicked();

    void PickProps(const PropList& props, bool acceptTrade) override;
    /// The player has let a prop go over the table.
    void OnPropPlaced(PropBehaviour& prop);
    /// Has the action's button press itself.
    void ForceAction(TradeActionType actionType);
    int GetUnlockedPropCount() const;

protected:
    void OnEnable() override;
    void OnButtonPressed(BaseButtonBehaviour& button) override;
    void OpponentPerformedAction(TradeActionType) override {}
    void OnNewTradeStarted() override {}
    void OnMyTurn() override;
    void OnMyTurnEnded() override;

private:
    Vec3 _propGatheringPoint;
};
