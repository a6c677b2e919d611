/*
 * Deals out boards, hands, backgrounds and sounds by cursors that walk round their lists. The
 * cursors of the boards and the player's hand live in PlayerData, those of backgrounds and sounds
 * in this object. Fetching a board does not move its cursor; the matching Finished call does, so a
 * level left early gets the same board again. Bot hands are drawn at random from a shrinking copy
 * instead.
 */
#include "game/minigames/popit/PopItController.h"

#include "game/data/PlayerData.h"
#include "game/foundation/ListExtensions.h"
#include "game/minigames/dice/ArmBehaviour.h"

namespace {

/// A cursor outside its list starts over: a save may stem from a longer list.
template <class List>
int Wrapped(int cursor, const List& list) {
    // An empty list gives 0 as well, and the at() that follows then throws.
    return cursor >= 0 && cursor < std::ssize(list) ? cursor : 0;
}

template <class List>
int Advanced(int cursor, const List& list) {
    // With 5 entries, 4 goes to 5 and wraps to 0. A stale 9 first counts as 0, the entry that was
    // in use, and so gives 1.
    return Wrapped(Wrapped(cursor, list) + 1, list);
}

ArmBehaviour& CreateArm(const PopItHand& hand, Transform& point) {
    const Placement onPoint{.parent = point, .position = point.Position(), .rotation = point.Rotation()};
    ArmBehaviour& arm = *Scene::Instantiate("Arm", hand.arm, onPoint).Get<ArmBehaviour>();
    arm.SetMaterial(hand.material);
    return arm;
}

}  // namespace

void PopItController::OnAwake() {
    ListExtensions::Shuffle(_setup.backgrounds);
}

BoardTemplate PopItController::GetAsmrBoard() {
    // The exchange hands the forced board out once, while _forcedLevel stays set until that board
    // is finished.
    if (_forcedAsmrBoard) return *std::exchange(_forcedAsmrBoard, std::nullopt);
    PlayerData::SetLastAsmrBoardIndex(Wrapped(PlayerData::LastAsmrBoardIndex(), _setup.boards));
    return _setup.boards.at(PlayerData::LastAsmrBoardIndex());
}

void PopItController::AsmrBoardFinished() {
    // A forced board leaves the cursor alone, so the board it displaced comes next.
    if (std::exchange(_forcedLevel, false)) return;
    PlayerData::SetLastAsmrBoardIndex(Advanced(PlayerData::LastAsmrBoardIndex(), _setup.boards));
}

void PopItController::ForceNextAsmrBoard(BoardTemplate board) {
    _forcedAsmrBoard = std::move(board);
    _forcedLevel = true;
}

const BoardTemplate& PopItController::GetDiceBoard() const {
    return _setup.boards.at(Wrapped(PlayerData::LastDiceBoardIndex(), _setup.boards));
}

void PopItController::DiceBoardFinished() {
    PlayerData::SetPopItHandIndex(Advanced(PlayerData::PopItHandIndex(), _setup.handOrder));
    PlayerData::SetLastDiceBoardIndex(Advanced(PlayerData::LastDiceBoardIndex(), _setup.boards));
}

const PopItHand& PopItController::PlayerHand() const {
    PlayerData::SetPopItHandIndex(Wrapped(PlayerData::PopItHandIndex(), _setup.handOrder));
    return _setup.handOrder.at(PlayerData::PopItHandIndex());
}

PopItHand PopItController::DrawBotHand() {
    if (_botHands.empty()) _botHands = _setup.handOrder;
    const int drawn = Random::Range(0, static_cast<int>(_botHands.size()));
    PopItHand hand = _botHands.at(drawn);
    _botHands.erase(_botHands.begin() + drawn);
    return hand;
}

ArmBehaviour& PopItController::GetPlayerHand(Transform& playerPoint) const {
    ArmBehaviour& arm = CreateArm(PlayerHand(), playerPoint);
    arm.IsPlayer = true;
    return arm;
}

ArmBehaviour& PopItController::GetBotHand(Transform& botPoint) {
    return CreateArm(DrawBotHand(), botPoint);
}

const Material& PopItController::NextBackground(const std::vector<Material>& backgrounds) {
    // From -1 the first call gives 0.
    _bgIndex = Wrapped(_bgIndex + 1, backgrounds);
    return backgrounds.at(_bgIndex);
}

std::shared_ptr<const SoundClip> PopItController::GetAudio() {
    _soundIndex = Wrapped(_soundIndex + 1, _setup.popSounds);
    return _setup.popSounds.at(_soundIndex);
}
