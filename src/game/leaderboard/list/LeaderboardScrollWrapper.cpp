/*
 * Turns a ranking into list rows with zone rows in between, and keeps a copy of the player's row
 * in view. Initialize builds the row data that the later lookups index, and InitPlayerCellClone
 * has to follow it, since the copy is filled from that data once. LateUpdate then places the copy,
 * while Enable switches scrolling and the copy together.
 */
#include "game/leaderboard/list/LeaderboardScrollWrapper.h"

#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "game/leaderboard/list/LeaderboardCells.h"

void LeaderboardScrollWrapper::Initialize(Template cell, const LeaderboardParams& board, bool snapping) {
    _cell = std::move(cell);
    _data.assign(board.LeaderboardEntryData.begin(), board.LeaderboardEntryData.end());
    _promotionRank = board.PromotionRank;
    if (board.Mode == LeaderboardMode::League) {
        // The promotion row goes in first, so the relegation rank counts it as a row. Ranks 3 and
        // 8 over ten entries give three players, a zone row, four players, a zone row at index 8
        // and the last three players. Level 1 gets no relegation row, and a rank past the last row
        // adds none.
        for (const int rank : {board.PromotionRank, board.LeagueLevel == 1 ? -1 : board.RelegationRank}) {
            if (rank >= 0 && rank < std::ssize(_data)) _data.emplace(_data.begin() + rank);
        }
    }
    // Looked up only now, because the zone rows have shifted the entries below them.
    _playerIndex = RowOf(board.PlayerIndex);
    _snappingEnabled = snapping;
    _handleCloneDelay = 0.3f;
    HideClone();

    Scroller().SetSource({
        .rows = static_cast<int>(_data.size()),
        .templates = {_cell, _setup.zoneCell},
        .templateOf = [this](int index) { return IsZoneRow(index) ? 1 : 0; },
        .fill = [this](GameObject& row, int index) { FillCell(row, index); },
    });
    FocusPlayerAfterInitialized();
}

void LeaderboardScrollWrapper::ClearAll() {
    _data.clear();
    _playerIndex = -1;
    Scroller().SetSource({});
    HideClone();
}

void LeaderboardScrollWrapper::ReloadData(int index) {
    Scroller().Reload(IndexToPercentage(index));
}

void LeaderboardScrollWrapper::Snap() {
    Scroller().Snap();
}

void LeaderboardScrollWrapper::InitPlayerCellClone() {
    if (_playerCellClone) _playerCellClone->DestroyImmediate();
    if (_playerIndex < 0) return;

    // Beside the list rather than in it, so that it is neither scrolled nor clipped.
    _playerCellClone =
        RectTransform::Create(GetTransform().Parent()->GetObject(), "Own row", {.size = Scroller().RowSize()})
            .GetObject();
    HideClone();
    _cell(*_playerCellClone);
    FillCell(*_playerCellClone, _playerIndex);
}

void LeaderboardScrollWrapper::Enable(bool enabled) {
    Scroller().SetEnabled(enabled);
    Scroller().View().SetEnabled(enabled);
    _snappingEnabled = enabled;
    Enabled.Raise(enabled);
}

int LeaderboardScrollWrapper::RowOf(int entryIndex) const {
    // With a zone row at index 3, entry 3 is found at row 4. A negative index never matches and
    // gives -1.
    for (int index = 0; index < std::ssize(_data); ++index) {
        if (_data[index] && entryIndex-- == 0) return index;
    }
    return -1;
}

bool LeaderboardScrollWrapper::IsZoneRow(int index) const {
    return index >= 0 && index < std::ssize(_data) && !_data[index];
}

float LeaderboardScrollWrapper::IndexToPercentage(int index) const {
    constexpr int kRowsNearAnEnd = 6;
    if (index < kRowsNearAnEnd) return 0;
    if (index > std::ssize(_data) - kRowsNearAnEnd) return 1;
    // The far edge of the row as a share of the content: at height 100 and spacing 10, row 20 ends
    // at 2300, about 0.42 of 5490.
    return (Scroller().RowHeight() * (index + 1) + Scroller().Spacing() * index) / Scroller().ContentHeight();
}

Ref<LeaderboardPlayerCellElementUlmar> LeaderboardScrollWrapper::GetCellAtIndex(int index) const {
    const Ref<GameObject> cell = Scroller().CellAt(index);
    return cell ? cell->Get<LeaderboardPlayerCellElementUlmar>() : nullptr;
}

bool LeaderboardScrollWrapper::IsScrolling() const {
    return std::abs(Scroller().View().Velocity()) > _setup.linearVelocityThresholdForClickEvent;
}

void LeaderboardScrollWrapper::LateUpdate() {
    _handleCloneDelay -= Time::UnscaledDelta();
    if (!_playerCellClone || !_snappingEnabled || _playerIndex < 0 || _handleCloneDelay > 0) return HideClone();

    const Rect window = GetObject().Get<RectTransform>()->WorldRect();
    const float margin = Scroller().RowHeight() * GetTransform().WorldScale().y / 2;
    Vec3 position = Scroller().PositionOf(_playerIndex);
    // Half a row is kept clear at both edges. In a window from 0 to 800 with rows of 100, a row at
    // 900 leaves the copy showing at 750, while one at 400 needs no copy.
    const float restingY = glm::clamp(position.y, window.min.y + margin, window.max.y - margin);
    _playerCellClone->SetActive(std::abs(restingY - position.y) > 1);
    position.y = restingY;
    _playerCellClone->GetTransform().SetPosition(position);
}

void LeaderboardScrollWrapper::FillCell(GameObject& cell, int index) {
    if (IsZoneRow(index)) return cell.Get<LeaderboardZoneCellElement>()->SetData(index == _promotionRank);
    cell.Get<LeaderboardPlayerCellElementUlmar>()->SetData(*_data[index], [this] { return IsScrolling(); });
}

void LeaderboardScrollWrapper::HideClone() {
    if (_playerCellClone) _playerCellClone->SetActive(false);
}
