#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/leaderboard/model/LeaderboardParams.h"

class LeaderboardPlayerCellElementUlmar;
class RecyclingList;

/// A board's ranking as a list: the rows, a league's zone rows between them, and a copy of the player's own row that
/// stays pinned to the edge beyond which the real one is.
class LeaderboardScrollWrapper : public Component {
public:
    struct Setup {
        Ref<RecyclingList> scroller;  ///< On this object.
        Template zoneCell;
        float linearVelocityThresholdForClickEvent = 60;  ///< Units a second.
    };

    explicit LeaderboardScrollWrapper(Setup setup) : _setup(std::move(setup)) {}

    /// Shows the board scrolled to the player. With snapping, the pinned copy follows once there is one.
    void Initialize(Template cell, const LeaderboardParams& board, bool snapping);
    void ClearAll();
    void ReloadData(int index);
    void Snap();
    void FocusPlayerAfterInitialized() { ReloadData(_playerIndex); }
    void InitPlayerCellClone();
    /// While it is off the list neither scrolls nor touches its cells, which may then be moved about.
    void Enable(bool enabled);

    /// The row of the entry at an index of the ranking: zone rows push those below them down.
    int RowOf(int entryIndex) const;
    bool IsZoneRow(int index) const;
    /// The scroll position, 0..1, that shows a row.
    float IndexToPercentage(int index) const;
    /// Empty for a zone row or one that is out of view.
    Ref<LeaderboardPlayerCellElementUlmar> GetCellAtIndex(int index) const;
    Ref<LeaderboardPlayerCellElementUlmar> PlayerCellView() const { return GetCellAtIndex(_playerIndex); }
    bool IsScrolling() const;
    RecyclingList& Scroller() const { return *_setup.scroller; }

    Event<bool> Enabled;

private:
    void LateUpdate() override;
    void OnDisable() override { HideClone(); }
    void FillCell(GameObject& cell, int index);
    void HideClone();

    Setup _setup;
    Template _cell;
    std::vector<std::optional<LeaderboardEntryModelUlmar>> _data;  ///< Empty in the place of a zone row.
    int _playerIndex = -1;
    int _promotionRank = -1;
    bool _snappingEnabled = false;
    float _handleCloneDelay = 0;  ///< Seconds.
    Ref<GameObject> _playerCellClone;
};
