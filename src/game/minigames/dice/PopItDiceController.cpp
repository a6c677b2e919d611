/*
 * Runs the duel in a loop: two Ready calls start it, ChangeTurn picks the side and its roll,
 * PlayRoll tumbles a die to that number and then hands it to the side, whose code calls ChangeTurn
 * again. Around this, the _currentItems list tracks the stakes from InitProp through Release to
 * CollectItems, and a stake's Target tells which hand holds it.
 */
#include "game/minigames/dice/PopItDiceController.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/effects/DiceBehaviour.h"
#include "game/foundation/Layers.h"
#include "game/foundation/ListExtensions.h"
#include "game/minigames/dice/ArmBehaviour.h"
#include "game/minigames/dice/PopItDiceBotBehaviour.h"
#include "game/minigames/dice/PopItDiceLevelBehaviour.h"
#include "game/minigames/dice/PopItDicePlayerBehaviour.h"
#include "game/props/PlayerPropController.h"
#include "game/props/ResourcesController.h"
#include "game/trading/PropBehaviour.h"

namespace {

constexpr float kTumbleSeconds = 0.35f;
constexpr float kStakeScale = 1.5f;

/// A carried stake floats, and passes through everything.
void SetCarrier(PropBehaviour& stake, Ref<Transform> hand) {
    stake.Target = hand;
    stake.Body().SetKinematic(false);
    // An empty hand brings back gravity here and a solid collider below, so a released stake can
    // fall and come to rest.
    stake.Body().SetUseGravity(!hand);
    stake.GetObject().Get<Collider>()->SetTrigger(static_cast<bool>(hand));
}

}  // namespace

void PopItDiceController::Ready() {
    // Exactly 2, so a later call can't start another roll.
    if (++_readyCount != 2) return;
    _setup.borders->SetActive(true);
    ChangeTurn();
}

void PopItDiceController::ChangeTurn() {
    _currentSide = _currentSide == Side::Player ? Side::Opponent : Side::Player;
    // The upper bound is exclusive: the player rolls 3 to 6, the bot 1 to 3, or 1 to 6 when
    // isRandom is set.
    _currentRollResult = _currentSide == Side::Player ? Random::Range(3, 7) : Random::Range(1, _setup.isRandom ? 7 : 4);
    StartRoutine(PlayRoll());
}

Routine PopItDiceController::PlayRoll() {
    const Placement onTable{
        .parent = GetTransform(), .position = _setup.dieSpawnPoint->Position(), .rotation = kNoRotation};
    GameObject& die = Scene::Instantiate("Die", _setup.die, onTable);
    // Raised before Roll, so that its callback can't be overwritten even if it comes at once.
    _dieIsRolling = true;
    die.Get<DiceBehaviour>()->Roll(_currentRollResult, kTumbleSeconds, this, [this] { _dieIsRolling = false; });
    DieThrown.Raise(die.GetTransform());
    // The die rolls on while the level is hidden; the turn must not begin until it is shown again.
    co_await Wait::While(this, &PopItDiceController::_dieIsRolling);

    if (!std::exchange(_tutorialPerformed, true)) PopItDiceLevelBehaviour::Instance()->PlayTapHint();
    SideInTurn().GetDiceInput(_currentRollResult);
}

DuelSide& PopItDiceController::SideInTurn() const {
    if (_currentSide == Side::Player) return *GetObject().GetInChildren<PopItDicePlayerBehaviour>();
    return *GetObject().GetInChildren<PopItDiceBotBehaviour>();
}

void PopItDiceController::InitProps() {
    // Owned props come first, because the other list is the catalogue minus them.
    SetOwnedProps();
    SetNonOwnedProps();
}

void PopItDiceController::SetOwnedProps() {
    std::vector<Guid> ids;
    for (const InventoryItem& item : PlayerPropController::Instance()->OwnedProps()) ids.push_back(item.Guid());
    _ownedProps = ResourcesController::Instance()->GetProps(ids);
}

void PopItDiceController::SetNonOwnedProps() {
    _nonOwnedProps = ResourcesController::Instance()->GetAllProps();
    std::erase_if(_nonOwnedProps,
                  [this](const PropTemplate& prop) { return std::ranges::count(_ownedProps, prop) > 0; });
}

void PopItDiceController::GetItems(ArmBehaviour& arm, Guid propId) {
    // Refreshes both lists, so the draw follows what the player owns now.
    InitProps();
    InitProp(arm, propId);
}

PropTemplate PopItDiceController::DrawStake(const ArmBehaviour& arm) const {
    const std::vector<PropTemplate>& choice = arm.IsPlayer ? _ownedProps : _nonOwnedProps;
    // A player who owns nothing, or a bot facing a player who owns everything, draws from the
    // whole catalogue instead.
    return ListExtensions::GetRandomElement(choice.empty() ? ResourcesController::Instance()->GetAllProps() : choice);
}

void PopItDiceController::InitProp(ArmBehaviour& arm, Guid propId) {
    const PropTemplate prop = propId.IsEmpty() ? DrawStake(arm) : ResourcesController::Instance()->GetProp(propId);
    const Vec3 position = arm.GetTransform().Position() + (arm.IsPlayer ? Vec3(0) : kRight);
    PropBehaviour& stake = prop.Instantiate({.parent = GetTransform(), .position = position});
    stake.GetObject().SetLayer(kPopLayer);
    stake.GetTransform().SetLocalScale(stake.GetTransform().LocalScale() * kStakeScale);
    SetCarrier(stake, arm.GetTransform());
    _currentItems.emplace_back(stake);
}

void PopItDiceController::Release(const ArmBehaviour& arm) {
    for (const auto& stake : _currentItems) {
        // Stakes held by the other hand are left alone.
        if (stake->Target == &arm.GetTransform()) SetCarrier(*stake, nullptr);
    }
}

void PopItDiceController::CollectItems(ArmBehaviour& arm) {
    _setup.borders->SetActive(false);
    for (const auto& stake : _currentItems) {
        // Only Target changes here, so stakes already released stay solid and keep their gravity.
        stake->Target = arm.GetTransform();
        // Runs for both stakes, the player's own included.
        if (arm.IsPlayer) PlayerPropController::Instance()->UnlockItem(stake->ItemID());
    }
}
