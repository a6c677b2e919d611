#pragma once

#include "engine/core/Guid.h"
#include "game/trading/CharacterBehaviour.h"
#include "game/trading/EmojiTypes.h"

class OpponentEmojiElement;
enum class ItemName;

/// The computer's side of the table. It answers each move of the player by the deal: the value that the player has
/// put down over its own. The longer a trade lasts, the worse a deal it will take.
class OpponentBehaviour : public CharacterBehaviour {
public:
    struct Setup {
        Ref<HandBehaviour> hand;
        float approveDeal = 0.6f;          ///< It approves a deal above this, unless the remote settings say otherwise.
        float requestProp = 0.7f;          ///< From this deal on, it always adds a prop when asked.
        float acceptPlayerRequest = 0.5f;  ///< The chance that it does so whatever the deal.
    };

    explicit OpponentBehaviour(Setup setup);

    void Initialize(PropList myProps) override;
    void PickProps(const PropList& props, bool acceptTrade) override;

    /// Its hand is neither carrying nor sweeping.
    bool IsReady() const;
    void ToggleHand(bool state);
    Ref<Transform> GrabTransform() const;
    /// Of the props it began the level with. Throws if there were none.
    float GetMaxPropValue() const;
    void ShowEmoji(EmojiTypes emoji);

    /// In place of its next decision.
    void ForceToPerformAction(TradeActionType action) { _forcedAction = action; }
    void ForceToPerformActionImmediate(TradeActionType action) { PerformAction(action); }
    /// Puts down a prop worth at least `minValue`, out of thin air if need be.
    void ForcePlace(float duration, float minValue);
    /// Puts down a prop of one kind, likewise.
    void PlaceProp(ItemName item);

    /// Its hand has set off to do this.
    Event<TradeActionType> Decided;
    Event<EmojiTypes> Said;

protected:
    virtual float CalculateDeal() const;
    virtual float CalculateOpponentDeal() const;
    virtual Ref<PropBehaviour> PickPropToPlace();
    virtual Ref<PropBehaviour> PickPropWithValue(float minValue);

private:
    struct ItemIDValuePair {
        Guid ID;
        float Value = 0;
    };

    void Start() override;
    void OpponentPerformedAction(TradeActionType action) override { _lastPerformedActionByOpponent = action; }
    void OnNewTradeStarted() override;
    void OnMyTurn() override;
    void OnMyTurnEnded() override {}

    void CalculateNewApproveDeal(float previousDeal, int previousTurn, int currentTurn);
    void IncreaseTurnAndSetNewApproveDeal();
    TradeActionType AnswerApproval() const;
    TradeActionType AnswerRequest() const;
    TradeActionType AnswerPlacement() const;

    void PerformAction(TradeActionType action);
    /// An interstitial is due and the trade drags on, so it rejects where it would ask or add.
    bool HasLostPatience() const;
    void PressButton(TradeActionType action);
    void DoPlace(Ref<PropBehaviour> prop);
    PropBehaviour& TakeFromStock(Ref<PropBehaviour> prop);
    Ref<PropBehaviour> Conjure(Guid id);

    float _approveDeal;
    float _requestProp;
    float _acceptPlayerRequest;
    Ref<OpponentEmojiElement> _emojiBehaviour;
    std::vector<ItemIDValuePair> _ownedPropPairs;
    TradeActionType _lastPerformedActionByMe = TradeActionType::None;
    TradeActionType _lastPerformedActionByOpponent = TradeActionType::None;
    TradeActionType _forcedAction = TradeActionType::None;
    int _requestCount = 0;  ///< In a row.
    int _turn = 0;          ///< Placements and requests answered since it last opened a trade.
};
