#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Guid.h"
#include "game/props/PropTemplate.h"
#include "sdk/runtime/SingletonBehaviour.h"

class ArmBehaviour;
class DuelSide;

/// Runs the dice duel: the stakes on the table, whose turn it is, and the die.
class PopItDiceController : public SingletonBehaviour<PopItDiceController> {
public:
    enum class Side { Player, Opponent };

    struct Setup {
        Template die;  ///< With a DiceBehaviour on its root.
        Ref<Transform> dieSpawnPoint;
        Ref<Transform> playerItemSpawnPoint;  ///< A hand comes in along its point's forward axis.
        Ref<Transform> botItemSpawnPoint;
        Ref<Transform> collectItemPoint;
        Ref<GameObject> borders;  ///< Shown while the duel is being played.
        bool isRandom = false;    ///< The bot rolls up to 6 rather than 3.
    };

    explicit PopItDiceController(Setup setup) : _setup(std::move(setup)) {}

    Transform& PlayerItemSpawnPoint() const { return *_setup.playerItemSpawnPoint; }
    Transform& BotItemSpawnPoint() const { return *_setup.botItemSpawnPoint; }
    Transform& CollectItemPoint() const { return *_setup.collectItemPoint; }
    Side CurrentSide() const { return _currentSide; }
    int CurrentRollResult() const { return _currentRollResult; }
    const std::vector<Ref<PropBehaviour>>& CurrentItems() const { return _currentItems; }

    /// Passes the turn and rolls the die.
    void ChangeTurn();
    /// A hand has laid its stake. The second one starts the duel.
    void Ready();

    /// Sorts the catalogue into what the player owns and what not.
    void InitProps();
    /// Gives the hand its stake. For the empty id the player stakes a prop of their own, and the bot one they lack.
    void GetItems(ArmBehaviour& arm, Guid propId);
    /// Lets go of what the hand carries.
    void Release(const ArmBehaviour& arm);
    /// Both stakes follow the winner's hand.
    void CollectItems(ArmBehaviour& arm);

    /// With the die, as it begins to tumble for the current side.
    Event<Transform&> DieThrown;

private:
    void OnAwake() override {}
    void SetOwnedProps();
    void SetNonOwnedProps();
    void InitProp(ArmBehaviour& arm, Guid propId);
    PropTemplate DrawStake(const ArmBehaviour& arm) const;
    Routine PlayRoll();
    DuelSide& SideInTurn() const;

    Setup _setup;
    Side _currentSide = Side::Opponent;  ///< So that the first change gives the player the first roll.
    int _currentRollResult = 0;
    std::vector<Ref<PropBehaviour>> _currentItems;
    std::vector<PropTemplate> _ownedProps;
    std::vector<PropTemplate> _nonOwnedProps;
    int _readyCount = 0;
    bool _dieIsRolling = false;
    bool _tutorialPerformed = false;
};
