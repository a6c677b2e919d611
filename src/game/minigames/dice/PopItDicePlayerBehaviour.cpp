/*
 * Collects pops under the pointer into _gesture, and on release hands them to the arm, which calls
 * CheckRound back after each press. A release with nothing chosen falls back to the lit pop
 * nearest to the last ray hit. CheckRound keeps the count and, once no lit pop remains, ends the
 * duel or passes the turn. _handedPops spans the whole duel and stops a pop being handed over
 * twice.
 */
#include "game/minigames/dice/PopItDicePlayerBehaviour.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/visuals/Camera.h"
#include "game/flow/LevelBehaviour.h"
#include "game/foundation/InputController.h"
#include "game/minigames/dice/ArmBehaviour.h"
#include "game/minigames/dice/PopItDiceController.h"
#include "game/minigames/popit/PopBehaviour.h"
#include "game/minigames/popit/PopItController.h"
#include "game/ui/tutorials/TutorialController.h"

void PopItDicePlayerBehaviour::Init() {
    DuelSide::Init();
    for (const auto& pop : Pops()) pop->IsPlayer = true;
    InputController::Instance()->Toggle(true);
    InputController::PointerDown().Subscribe(this, &PopItDicePlayerBehaviour::OnPointerDown);
    InputController::Dragging().Subscribe(this, &PopItDicePlayerBehaviour::OnDragging);
    InputController::PointerUp().Subscribe(this, &PopItDicePlayerBehaviour::OnPointerUp);
}

void PopItDicePlayerBehaviour::OnPointerDown(Vec2 position) {
    if (!IsActiveAndEnabled()) return;
    TutorialController::Instance()->StopTutorialIfActive();
    SendRay(position);
}

void PopItDicePlayerBehaviour::OnDragging(Vec2 position, Vec2 /*delta*/) {
    if (!IsActiveAndEnabled()) return;
    _gesture.dragged = true;
    SendRay(position);
}

void PopItDicePlayerBehaviour::SendRay(Vec2 screenPosition) {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPosition));
    if (!hit) return;
    // Kept even when no pop is chosen; NearestPops measures from it.
    _lastHitPoint = hit->point;
    if (const auto pop = hit->object->Get<PopBehaviour>(); pop && CanChoose(pop)) _gesture.chosen.push_back(pop);
}

bool PopItDicePlayerBehaviour::CanChoose(const Ref<PopBehaviour>& pop) const {
    const PopList& chosen = _gesture.chosen;
    if (!pop->IsPlayer || !pop->IsPressable() || chosen.size() >= PopRows::kMostAtOnce) return false;
    if (chosen.empty()) return true;
    // Only the last chosen counts for adjacency: after 3 and 4, 5 may join but 2 may not.
    return std::ranges::count(chosen, pop) == 0 && _rows.AreNeighbours(chosen.back()->ButtonNo, pop->ButtonNo);
}

void PopItDicePlayerBehaviour::OnPointerUp() {
    if (!IsActiveAndEnabled() || Arm->IsMoving()) return;
    PopList pops = _gesture.chosen.empty() ? NearestPops() : _gesture.chosen;
    _gesture = {};
    // One pop already handed over drops the whole gesture.
    if (pops.empty() || std::ranges::find_first_of(pops, _handedPops) != pops.end()) return;

    // A drag over 5, 4, 3 is handed over as 3, 4, 5.
    std::ranges::sort(pops, {}, [](const Ref<PopBehaviour>& pop) { return pop->ButtonNo; });
    _handedPops.insert(_handedPops.end(), pops.begin(), pops.end());
    Arm->PopIt(std::move(pops), [this] { CheckRound(); });
}

DuelSide::PopList PopItDicePlayerBehaviour::NearestPops() const {
    PopList lit = HighlightedPops();
    std::erase_if(lit, [](const Ref<PopBehaviour>& pop) { return pop->IsClicked; });
    if (lit.empty()) return {};

    PopList pops{std::ranges::min(lit, {}, [this](const Ref<PopBehaviour>& pop) {
        return glm::distance(pop->GetTransform().Position(), _lastHitPoint);
    })};
    while (_gesture.dragged && pops.size() < PopRows::kMostAtOnce) {
        const int last = pops.back()->ButtonNo;  // Also the index of the next.
        // The row check comes first: it is also 0 for the board's last pop, where at() would
        // throw.
        if (_rows.PopsAfter(last) == 0 || !Pops().at(last)->IsPressable()) break;
        pops.push_back(Pops()[last]);
    }
    return pops;
}

void PopItDicePlayerBehaviour::CheckRound() {
    constexpr float kCompletionDelay = 2;
    // Lit pops may be pressed out of order, so the count marks an unbroken run only once all are
    // done, which is when the next roll reads it.
    ++_poppedCount;
    if (std::ranges::any_of(HighlightedPops(), [](const Ref<PopBehaviour>& pop) { return pop->CanClick; })) return;

    if (IsBoardEmpty()) {
        Arm->Finished = true;
        Arm->CollectItems();
        _poppedCount = 0;
        PopItController::Instance()->DiceBoardFinished();
        GetObject().GetInParents<LevelBehaviour>()->Complete(true, kCompletionDelay);
    } else if (const auto duel = PopItDiceController::Instance();
               duel->CurrentSide() == PopItDiceController::Side::Player) {
        // This flips the side at once, so a later callback can't pass the turn again.
        duel->ChangeTurn();
    }
}
