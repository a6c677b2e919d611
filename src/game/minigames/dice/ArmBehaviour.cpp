/*
 * Moves one duelist's arm through the dice game: it brings a stake, goes to its play position,
 * presses pops and at the end collects the items. The longer moves are routines that wait on
 * tweens, so their steps run in order across frames. Finger poses are lists of local positions,
 * one for each FingerSolver and in the same order, and SwitchFingers moves the solvers' targets to
 * them. IsPlayer selects the points used and who starts the opponent's item picker.
 */
#include "game/minigames/dice/ArmBehaviour.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/data/GameConfig.h"
#include "game/minigames/dice/FingerSolver.h"
#include "game/minigames/dice/ItemPickerElement.h"
#include "game/minigames/dice/PopItDiceBotBehaviour.h"
#include "game/minigames/dice/PopItDiceController.h"
#include "game/minigames/dice/PopItDiceLevelBehaviour.h"
#include "game/minigames/popit/PopBehaviour.h"
#include "game/ui/panels/InGamePanel.h"
#include "sdk/navigation/Nav.h"

namespace {

// Seconds.
constexpr float kTravel = 1;
constexpr float kRelax = 0.5f;
constexpr float kSpread = 0.2f;
// Shorter than the 0.45 seconds after which Press clicks, so the arm is over the pops by then.
constexpr float kApproach = 0.4f;
constexpr float kTap = 0.3f;
constexpr float kLeave = 2.2f;

constexpr float kEntryDistance = 5;
constexpr float kExitDistance = 9;

}  // namespace

void ArmBehaviour::Start() {
    const auto level = PopItDiceLevelBehaviour::Instance();
    _playPosition = (IsPlayer ? level->PlayerPlayPoint() : level->BotPlayPoint()).Position();
    _solvers = GetObject().GetAllInChildren<FingerSolver>();
    for (const auto& solver : _solvers) solver->Initialized.Subscribe(this, &ArmBehaviour::OnSolverInitialized);
    // With the opponent item picker enabled, the bot's arm does not start here: the player's arm
    // opens the picker for it after bringing its own stake.
    if (IsPlayer || !GameConfig::PopItDiceMinigameOpponentItemUI()) InitItem(Guid());
}

void ArmBehaviour::OnSolverInitialized() {
    // Waits for the last solver to report, then places the whole pose at once.
    if (++_solversInitialized < std::ssize(_solvers)) return;
    const std::vector<Vec3>& points = PointsOf(_setup.pose);
    if (points.size() != _solvers.size()) return;
    for (size_t finger = 0; finger < points.size(); ++finger)
        _solvers[finger]->Target().SetLocalPosition(points[finger]);
}

// Returns a reference into the setup, so SetFingerPoints changes the stored pose itself. A pose
// missing from handTypes throws.
std::vector<Vec3>& ArmBehaviour::PointsOf(OpenedFingers pose) {
    const auto hand = std::ranges::find(_setup.handTypes, pose, &Hand::Type);
    if (hand == _setup.handTypes.end()) throw std::invalid_argument("The hand has no such pose");
    return hand->PointData.FingerLocalPositions;
}

void ArmBehaviour::SwitchFingers(OpenedFingers pose, float duration) {
    const std::vector<Vec3>& points = PointsOf(pose);
    for (size_t finger = 0; finger < _solvers.size(); ++finger) {
        Transform& target = _solvers[finger]->Target();
        // An older tween would keep pulling the target towards the previous pose.
        Tweens::Kill(target);
        // The checked access throws if the pose has fewer points than the hand has solvers.
        Tweens::LocalMove(target, points.at(finger), duration);
    }
    _setup.pose = pose;
}

// The reverse of SwitchFingers: stores where the targets are now as the given pose, replacing its
// old points.
void ArmBehaviour::SetFingerPoints(OpenedFingers pose) {
    std::vector<Vec3>& points = PointsOf(pose);
    points.clear();
    for (const auto& solver : _solvers) points.push_back(solver->Target().LocalPosition());
}

void ArmBehaviour::SetMaterial(const Material& material) {
    for (const auto& renderer : _setup.skin) renderer->SetMaterial(material);
}

void ArmBehaviour::InitItem(Guid propId) {
    StartRoutine(BringStake(propId));
}

Routine ArmBehaviour::BringStake(Guid propId) {
    if (_setup.pose != OpenedFingers::Four) SwitchFingers(OpenedFingers::Four, kRelax);
    const auto duel = PopItDiceController::Instance();
    const Transform& stakePoint = IsPlayer ? duel->PlayerItemSpawnPoint() : duel->BotItemSpawnPoint();
    // Starts 5 units behind the stake point, so the arm comes in along that point's forward axis.
    GetTransform().SetPosition(stakePoint.Position() - stakePoint.Forward() * kEntryDistance);
    duel->GetItems(*this, propId);
    co_await Tweens::Move(GetTransform(), stakePoint.Position(), kTravel);

    duel->Release(*this);
    SwitchFingers(IsPlayer ? OpenedFingers::Four : OpenedFingers::One, kRelax);
    co_await Tweens::Move(GetTransform(), _playPosition, kTravel);

    // Started without waiting for it, so Ready below is called while the picker may still be open.
    if (IsPlayer && GameConfig::PopItDiceMinigameOpponentItemUI()) StartRoutine(OfferOpponentStakes());
    duel->Ready();
}

Routine ArmBehaviour::OfferOpponentStakes() {
    const auto level = PopItDiceLevelBehaviour::Instance();
    level->OpenInGamePanel(InGamePanelParams(false));
    const auto picker = InGamePanel::Find().Elements().itemPicker;
    picker->OpenItemPicker(*level->DiceBot().Arm);
    // A player who was just leaving for the room or the sandbox comes back to the main menu, which has no picker.
    while (picker->GetObject().IsActiveSelf()) {
        co_await Wait::Frame();
        if (Nav::Panel().ActiveContentType() == GameContentTypes::kMainMenuPanel) {
            level->OpenInGamePanel(InGamePanelParams(false));
        }
    }
}

void ArmBehaviour::PopIt(std::vector<Ref<PopBehaviour>> pops, Action afterEachPop) {
    constexpr float kSideStep = 0.2f;
    constexpr float kHover = 0.1f;
    // Pops beyond the limit are dropped from the end of the list. An empty list throws at the
    // at(0) below.
    if (pops.size() > PopRows::kMostAtOnce) pops.resize(PopRows::kMostAtOnce);
    const Transform& first = pops.at(0)->GetTransform();
    const Vec3 overPops = first.Position() + first.Right() * (pops.size() > 1 ? kSideStep : 0) + kUp * kHover;

    _isMoving = true;
    // Cancels a return home that may still be running from the previous press.
    Tweens::Kill(GetTransform());
    // The number of pops is used directly as the pose, so the values of OpenedFingers must match
    // finger counts.
    SwitchFingers(static_cast<OpenedFingers>(pops.size()), kSpread);
    StartRoutine(Press(std::move(pops), std::move(afterEachPop)));
    Tweens::Move(GetTransform(), overPops, kApproach);
}

Routine ArmBehaviour::Press(std::vector<Ref<PopBehaviour>> pops, Action afterEachPop) {
    for (size_t finger = 0; finger < pops.size(); ++finger) {
        const Ref<Transform> tip = _setup.targetClickOrder.at(finger);
        // The rest position is captured here, before the press below moves the tip, so the lift
        // knows where to return.
        const auto lift = [tip, rest = tip->LocalPosition()] {
            Tweens::LocalMove(tip, rest, kTap).SetEase(Ease::Flash);
        };
        Tweens::Move(tip, pops[finger]->GetTransform().Position(), kTap).SetEase(Ease::Flash).OnComplete(this, lift);
    }
    // Pressing takes 0.3 seconds and the lift starts after it, so the clicks come at 0.45, halfway
    // through the lift.
    co_await Wait::Seconds(kTap * 1.5f);

    for (size_t finger = 0; finger < pops.size(); ++finger) {
        pops[finger]->ClickButton();
        if (afterEachPop) afterEachPop();
        // Cuts off the rest of the lift. The unchecked index is in range because at() above has
        // already tested each finger.
        Tweens::Kill(_setup.targetClickOrder[finger]);
    }
    _isMoving = false;
    SwitchFingers(OpenedFingers::Four, kRelax);
    // After the end the arm stays where it is, as a move home would compete with the one in
    // Collect.
    if (!Finished) Tweens::Move(GetTransform(), _playPosition, kTravel);
}

void ArmBehaviour::CollectItems() {
    StartRoutine(Collect());
}

Routine ArmBehaviour::Collect() {
    const auto duel = PopItDiceController::Instance();
    co_await Tweens::Move(GetTransform(), duel->CollectItemPoint().Position(), kTravel);
    // Runs once the arm has arrived at the collecting point, before the tween that takes it away.
    duel->CollectItems(*this);
    Tweens::Move(GetTransform(), GetTransform().Forward() * kExitDistance, kLeave).SetEase(Ease::InOutSine);
}
