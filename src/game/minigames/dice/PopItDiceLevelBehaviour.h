#pragma once

#include "game/flow/LevelBehaviour.h"

class BoardBehaviour;
class DuelSide;
class MeshRenderer;
class PopItDiceBotBehaviour;
class PopItDicePlayerBehaviour;

/// The dice duel: the player and a bot take turns with a die, and race to empty two boards that are alike. It sets
/// itself up as it wakes. The controller and both sides stand on its object.
class PopItDiceLevelBehaviour : public LevelBehaviour {
public:
    struct Setup {
        Ref<Transform> playerPlayPoint;  ///< Where the hand waits between moves.
        Ref<Transform> botPlayPoint;
        Ref<Transform> playerBoardSpawnPoint;
        Ref<Transform> botBoardSpawnPoint;
        Ref<MeshRenderer> background;
    };

    explicit PopItDiceLevelBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// Empty outside a duel.
    static Ref<PopItDiceLevelBehaviour> Instance();

    Transform& PlayerPlayPoint() const { return *_setup.playerPlayPoint; }
    Transform& BotPlayPoint() const { return *_setup.botPlayPoint; }
    PopItDicePlayerBehaviour& DicePlayer() const;
    PopItDiceBotBehaviour& DiceBot() const;
    BoardBehaviour& PlayerBoard() const;
    BoardBehaviour& BotBoard() const;

    /// For the first roll. The press that ends it opens the in-game panel.
    void PlayTapHint();

private:
    void Awake() override;
    static void DealBoard(DuelSide& side, Transform& point);

    Setup _setup;
};
