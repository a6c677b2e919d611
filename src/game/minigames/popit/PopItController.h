#pragma once

#include <optional>
#include <vector>

#include "engine/visuals/Material.h"
#include "game/minigames/popit/BoardTemplate.h"
#include "sdk/runtime/SingletonBehaviour.h"

class ArmBehaviour;
struct SoundClip;

/// One look of a hand in the dice duel.
struct PopItHand {
    Template arm;
    Material material;
};

/// Hands the pop-it levels their boards, hands, backgrounds and sounds, each in its own rotation. Those of the boards
/// and of the player's hand are saved.
class PopItController : public SingletonBehaviour<PopItController> {
public:
    struct Setup {
        std::vector<BoardTemplate> boards;  ///< Of the classic level and of the duel.
        std::vector<BoardTemplate> megaBoards;
        std::vector<std::shared_ptr<const SoundClip>> popSounds;
        std::vector<Material> backgrounds;
        std::vector<Material> diceBackgrounds;
        std::vector<PopItHand> handOrder;
    };

    explicit PopItController(Setup setup) : _setup(std::move(setup)) {}

    const std::vector<BoardTemplate>& Boards() const { return _setup.boards; }

    /// A forced board once, else the one at the saved cursor.
    BoardTemplate GetAsmrBoard();
    /// Moves the cursor on, unless the board was forced.
    void AsmrBoardFinished();
    void ForceNextAsmrBoard(BoardTemplate board);
    const BoardTemplate& GetMegaBoard() const { return _setup.megaBoards.at(0); }

    const BoardTemplate& GetDiceBoard() const;
    /// Moves the duel's board and the player's hand on.
    void DiceBoardFinished();
    const PopItHand& PlayerHand() const;
    /// A hand repeats only after all have been drawn.
    PopItHand DrawBotHand();
    /// These two put such a hand on the point, as its child.
    ArmBehaviour& GetPlayerHand(Transform& playerPoint) const;
    ArmBehaviour& GetBotHand(Transform& botPoint);

    const Material& GetNormalBackground() { return NextBackground(_setup.backgrounds); }
    const Material& GetDiceBackground() { return NextBackground(_setup.diceBackgrounds); }
    std::shared_ptr<const SoundClip> GetAudio();

private:
    void OnAwake() override;
    const Material& NextBackground(const std::vector<Material>& backgrounds);

    Setup _setup;
    std::vector<PopItHand> _botHands;  ///< Those left in the present draw.
    int _bgIndex = -1;                 ///< Shared by both lists of backgrounds.
    int _soundIndex = -1;
    std::optional<BoardTemplate> _forcedAsmrBoard;
    bool _forcedLevel = false;  ///< Lasts until the forced board is finished.
};
