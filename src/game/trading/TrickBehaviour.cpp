/*
 * Runs the trick in timed steps: play is locked, the player's placed props turn gold one after
 * another, and a coroutine then has the opponent place props until its side is worth more than a
 * target. The target is the player's value times a configured factor, and both sides' values are
 * read from TradingController on every pass. Both sides are then made to approve. Dispose unlocks
 * play and stops the coroutine if it is running.
 */
#include "game/trading/TrickBehaviour.h"

#include "engine/core/Slot.h"
#include "game/data/GameConfig.h"
#include "game/trading/OpponentBehaviour.h"
#include "game/trading/PlayerBehaviour.h"
#include "game/trading/PlayerController.h"
#include "game/trading/PropBehaviour.h"
#include "game/trading/TradingController.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

struct TrickEvents {
    Event<bool> stateChanged;
};

const std::string kRoutineKey = "PlaceProps";
constexpr float kGildingDuration = 1;
constexpr Vec3 kPuffOffset{0, 1, -0.7f};
constexpr float kPuffLifetime = 3;
constexpr float kTrailDrop = 0.116f;

// The least value of a forced prop, in shares of the opponent's best. It triples while the gap closes slowly.
constexpr float kFirstLeastShare = 0.05f;
constexpr float kHighestLeastShare = 0.5f;
constexpr float kSlowProgress = 20;  ///< Percent of the gap that the last prop closed.

}  // namespace

Event<bool>& TrickBehaviour::TrickStateChanged() {
    return Slot<TrickEvents>().stateChanged;
}

void TrickBehaviour::StartTrick() {
    TrickStateChanged().Raise(true);
    ToggleCanPlay(false);
    float delay = 0;
    // Each callback keeps its own reference to its prop, as it runs after the loop has ended. At
    // the default delay the seventh prop turns at 0.9 seconds, just before placing starts at 1; an
    // eighth would turn at 1.05.
    for (const auto& prop : TradingController::Instance()->PropsPlacedByPlayer()) {
        CoroutineController::DoAfterGivenTime(this, delay, [this, prop] { TurnGold(*prop); });
        delay += _setup.poofDelay;
    }
    CoroutineController::DoAfterGivenTime(
        this, kGildingDuration, [this] { CoroutineController::StartCoroutine(this, PlaceProps(), kRoutineKey); });
}

void TrickBehaviour::ToggleCanPlay(bool active) {
    const auto referee = TradingController::Instance();
    referee->Opponent()->SetCanPlay(active);
    referee->Player()->SetCanPlay(active);
    PlayerController::Instance()->SetCanPlay(active);
}

void TrickBehaviour::Dispose() {
    ToggleCanPlay(true);
    if (CoroutineController::IsCoroutineRunning(kRoutineKey)) CoroutineController::StopCoroutine(kRoutineKey);
}

void TrickBehaviour::TurnGold(PropBehaviour& prop) {
    const Ref<GameObject> puff =
        Scene::Instantiate("Gold puff", _setup.puffEffect,
                           {.parent = GetTransform(), .position = prop.GetTransform().Position() + kPuffOffset});
    Routines::After(puff, Wait::Seconds(kPuffLifetime), [puff] { puff->Destroy(); });
    prop.TurnGold();
}

Routine TrickBehaviour::PlaceProps() {
    const auto referee = TradingController::Instance();
    const auto opponent = referee->Opponent();
    const Ref<GameObject> trail =
        Scene::Instantiate("Trail", _setup.trailEffect, {.parent = opponent->GrabTransform()});
    trail->GetTransform().SetLocalPosition({0, -kTrailDrop, 0});

    const auto opponentValue = [referee] { return static_cast<float>(referee->GetOpponentValue()); };
    const float best = opponent->GetMaxPropValue();
    float least = best * kFirstLeastShare;
    float gain = 0;
    while (true) {
        const float before = opponentValue();
        // What the opponent still lacks. With a player's value of 100, a factor of 3 and 250
        // already placed, the gap is 50.
        const float gap = static_cast<float>(referee->GetPlayerValue()) * GameConfig::TrickValueCoef() - before;
        if (gap < 0) break;

        // The gain is measured against the gap that remains: closing 18 of 100 leaves 82, and 18 /
        // 82 is about 22 percent, so the minimum stays. On the first pass the gain is 0, so a best
        // prop of 100 gives a minimum of 15 rather than 5; further slow passes give 45 and then
        // the cap of 50.
        if (gain / gap * 100 < kSlowProgress) least = std::min(least * 3, best * kHighestLeastShare);
        opponent->ForcePlace(_setup.placeDuration, least);
        // The hand takes time to place, so the new value is read only once the opponent is ready
        // again.
        co_await Wait::Until(opponent, &OpponentBehaviour::IsReady);
        gain = opponentValue() - before;
        if (gain <= 0) break;  // Worthless props would never close the gap.
    }
    trail->Destroy();
    Exchange();
}

void TrickBehaviour::Exchange() {
    const auto referee = TradingController::Instance();
    referee->Player()->ForceAction(TradeActionType::Approve);
    referee->Opponent()->ForceToPerformActionImmediate(TradeActionType::Approve);
    // Raised last, so listeners hear of the trick's end after both approvals have been forced.
    TrickStateChanged().Raise(false);
}
