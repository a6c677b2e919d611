#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/data/InventoryItem.h"
#include "game/flow/LevelBehaviour.h"

class OpponentBehaviour;
class PlayerBehaviour;

/// The trading level: stocks both sides, opens play once the table has landed, and ends as the referee says or when
/// the player has nothing left.
class BarvonneLevelBehaviour : public LevelBehaviour {
public:
    struct Setup {
        Ref<PlayerBehaviour> player;
        Ref<OpponentBehaviour> opponent;
        Vec3 propSpawnPosSecondary{0};  ///< Where the stocks wait, out of sight.
    };

    explicit BarvonneLevelBehaviour(Setup setup) : _setup(std::move(setup)) {}

    /// With the level's profit ratio, after each exchange.
    static Event<float>& ProfitUpdated();
    static Event<>& ReadyToPlay();
    static void FireProfitUpdate(float ratio) { ProfitUpdated().Raise(ratio); }
    /// Whether the level in play is a trading level, the tutorial included.
    static bool IsCurrent();

    void Configure() override;
    void Dispose() override;

protected:
    using Inventory = std::vector<InventoryItem>;

    static Inventory OwnedProps();

    virtual void SetProps();
    /// As many copies as each entry counts. Also fills the inventory panel.
    void SpawnPlayerProps(const Inventory& items);
    /// As many copies of each kind as a grant of it brings.
    void SpawnOpponentProps(const Inventory& items);

private:
    void OnTableLanded();
    void End(bool success);

    Setup _setup;
};
