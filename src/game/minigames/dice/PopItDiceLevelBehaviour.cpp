/*
 * Sets up a duel in Awake: it publishes itself, loads the prop lists, deals a board to each side,
 * and then gives each its hand and the background its material. The lookups on its own object need
 * both sides and the controller to be attached before it wakes.
 */
#include "game/minigames/dice/PopItDiceLevelBehaviour.h"

#include "engine/core/Slot.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/minigames/dice/ArmBehaviour.h"
#include "game/minigames/dice/PopItDiceBotBehaviour.h"
#include "game/minigames/dice/PopItDiceController.h"
#include "game/minigames/dice/PopItDicePlayerBehaviour.h"
#include "game/minigames/popit/BoardBehaviour.h"
#include "game/minigames/popit/PopItController.h"
#include "game/ui/tutorials/TutorialController.h"

Ref<PopItDiceLevelBehaviour> PopItDiceLevelBehaviour::Instance() {
    return Slot<Ref<PopItDiceLevelBehaviour>>();
}

PopItDicePlayerBehaviour& PopItDiceLevelBehaviour::DicePlayer() const {
    return *GetObject().Get<PopItDicePlayerBehaviour>();
}

PopItDiceBotBehaviour& PopItDiceLevelBehaviour::DiceBot() const {
    return *GetObject().Get<PopItDiceBotBehaviour>();
}

BoardBehaviour& PopItDiceLevelBehaviour::PlayerBoard() const {
    return *DicePlayer().Board;
}

BoardBehaviour& PopItDiceLevelBehaviour::BotBoard() const {
    return *DiceBot().Board;
}

void PopItDiceLevelBehaviour::Awake() {
    // Published first, so code run by the later steps can already reach the level through
    // Instance().
    Slot<Ref<PopItDiceLevelBehaviour>>() = this;
    GetObject().Get<PopItDiceController>()->InitProps();
    DealBoard(DicePlayer(), *_setup.playerBoardSpawnPoint);
    DealBoard(DiceBot(), *_setup.botBoardSpawnPoint);

    const auto catalogue = PopItController::Instance();
    DicePlayer().Arm = catalogue->GetPlayerHand(PlayerPlayPoint());
    DiceBot().Arm = catalogue->GetBotHand(BotPlayPoint());
    _setup.background->SetMaterial(catalogue->GetDiceBackground());
    MoveMenuUpwardWhenShown();
    TutorialController::Instance()->ForgetLastTutorial();
}

void PopItDiceLevelBehaviour::DealBoard(DuelSide& side, Transform& point) {
    constexpr float kBoardScale = 1.15f;
    auto& board = PopItController::Instance()->GetDiceBoard().Instantiate<BoardBehaviour>(point);
    board.IsDice = true;
    // Multiplies the template's own scale, so a board built at 2 ends at 2.3.
    board.GetTransform().SetLocalScale(board.GetTransform().LocalScale() * kBoardScale);
    side.Board = board;
    // Init reads the pops and row sizes from Board, so that must be set first.
    side.Init();
}

void PopItDiceLevelBehaviour::PlayTapHint() {
    PlayOpeningHint(TutorialType::TapToPopDice, "Tap To Pop", true);
}
