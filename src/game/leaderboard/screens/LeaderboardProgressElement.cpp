/*
 * Draws the league as it stood before the climb, then moves the player's row to its new place
 * while the rows between make room. Set has to come first: it keeps the new ranking for Animate
 * and fills the list with a reordered copy. An index counts entries, whereas a row also counts the
 * zone lines in the list; RowOf turns the first into the second. At the end the list is filled
 * again from the new ranking, which replaces whatever the tweens moved.
 */
#include "game/leaderboard/screens/LeaderboardProgressElement.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/list/LeaderboardCells.h"
#include "game/leaderboard/list/LeaderboardScrollWrapper.h"
#include "game/leaderboard/list/RemainingTimeElement.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/navigation/CommonContentTypes.h"
#include "sdk/navigation/Nav.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"LeaderboardProgressElement", DebugLevels::Debug};

void LogMove(int from, int to, std::size_t rows) {
    kLog.Warning(fmt::format("Old INdex: {}. New Index: {}. Total player count: {}", from, to, rows));
}

}  // namespace

void LeaderboardProgressElement::Set(LeaderboardParams data) {
    _data = std::move(data);
    LeaderboardScrollWrapper& list = *_setup.scroller;
    list.Initialize(_setup.cellElement, HasOwnRow() ? BeforeTheClimb() : _data, false);
    // The list is loaded at the player's new row, so the old one may have no cell. TakeMovingRow
    // provides for that.
    list.ReloadData(list.RowOf(_data.PlayerIndex));
    list.Enable(false);
}

Routine LeaderboardProgressElement::Animate() {
    if (!HasOwnRow()) co_return;
    LeaderboardScrollWrapper& list = *_setup.scroller;
    LogMove(_data.PlayerIndex, PreviousIndex(), _data.LeaderboardEntryData.size());
    const int newRow = list.RowOf(_data.PlayerIndex);
    const int previousRow = list.RowOf(PreviousIndex());
    // Rows count downwards. A climb from row 9 to row 4 gives 1, the way the other cells shift; a
    // fall gives -1.
    const int direction = previousRow >= newRow ? 1 : -1;
    co_await Wait::Seconds(_setup.delay);

    const Ref<Transform> row = TakeMovingRow(previousRow, direction);
    co_await Tweens::Scale(row, _setup.scaleAmount, _setup.scaleDuration).SetEase(_setup.scaleEase);
    // Not awaited: these tweens run beside the player's own and last as long, so all the cells
    // arrive together.
    MoveCells(newRow, previousRow, direction);
    co_await Tweens::Move(row, list.Scroller().PositionOf(newRow), _setup.movementDuration);
    co_await Tweens::Scale(row, 1, _setup.scaleDuration).SetEase(_setup.scaleEase);

    // The dummy has to go before the refilled list shows the real row in the same place.
    _setup.dummyPlayerCelElement->GetObject().SetActive(false);
    LogMove(previousRow, newRow, _data.LeaderboardEntryData.size());
    list.Initialize(_setup.cellElement, _data, true);
    list.InitPlayerCellClone();
    list.Enable(true);
    kLog.Debug("Leaderboard Progress Popup animation completed");
}

void LeaderboardProgressElement::OnFailedToLoadData() {
    Nav::Overlay().Open(std::make_shared<OverlayParams>(CommonContentTypes::kNoInternetOverlay));
}

void LeaderboardProgressElement::Update() {
    if (!_setup.remainingTimeText || _setup.remainingTime.empty()) return;
    // Once the server's time has passed the end, the clock stays at zero instead of going
    // negative.
    const TimeSpan left = std::max(_data.ExpireDateTime - ZorbGm::ServerTimeNow(), TimeSpan{});
    _setup.remainingTimeText->SetText(
        left.Days() > 0 ? fmt::format("Remaining: {} Days {} Hours", left.Days(), left.Hours())
                        : fmt::format("Remaining: {} {}", _setup.remainingTime, RemainingTimeElement::ClockText(left)));
}

void LeaderboardProgressElement::OnDisable() {
    // Animate may be cut short before it hides the dummy, which would then still stand there at
    // the next showing.
    _setup.dummyPlayerCelElement->GetObject().SetActive(false);
    _setup.scroller->ClearAll();
}

bool LeaderboardProgressElement::HasOwnRow() const {
    return _data.PlayerIndex >= 0 && _data.PlayerIndex < std::ssize(_data.LeaderboardEntryData);
}

// Turns the old rank, which counts from 1, into an index. Among 50 entries rank 7 gives 6, and
// rank 80 gives 49, the last row. There must be an entry, since std::clamp is undefined for an
// upper bound below the lower one; the callers check HasOwnRow first.
int LeaderboardProgressElement::PreviousIndex() const {
    return std::clamp(_data.PlayerPreviousRank, 1, static_cast<int>(_data.LeaderboardEntryData.size())) - 1;
}

// Moves the player's entry back to its old index and numbers the rows anew. With A, P, B, C now
// and an old rank of 4, P is taken out of index 1 and put in at 3, which gives A, B, C, P.
LeaderboardParams LeaderboardProgressElement::BeforeTheClimb() const {
    LeaderboardParams before = _data;
    auto& entries = before.LeaderboardEntryData;
    // Read before the erase: if the player now leads, the front entry afterwards would be the
    // second and the numbers would start one too high.
    std::uint32_t rank = entries.front().PlayerRank;
    before.PlayerIndex = PreviousIndex();
    entries.erase(entries.begin() + _data.PlayerIndex);
    entries.insert(entries.begin() + before.PlayerIndex, _data.LeaderboardEntryData[_data.PlayerIndex]);
    for (LeaderboardEntryModelUlmar& entry : entries) entry.PlayerRank = rank++;
    return before;
}

Transform& LeaderboardProgressElement::TakeMovingRow(int previousRow, int direction) {
    if (const auto cell = _setup.scroller->GetCellAtIndex(previousRow)) {
        // As the last sibling the row is drawn over the cells it passes.
        cell->GetTransform().SetAsLastSibling();
        return cell->GetTransform();
    }
    LeaderboardPlayerCellElementUlmar& dummy = *_setup.dummyPlayerCelElement;
    // Taken from the old order, so that the dummy sets out with the old rank number.
    dummy.SetData(BeforeTheClimb().LeaderboardEntryData[PreviousIndex()]);
    dummy.GetObject().SetActive(true);
    const Ref<Transform> start =
        direction > 0 ? _setup.dummyCellDefaultPositionDown : _setup.dummyCellDefaultPositionUp;
    return dummy.GetTransform().SetPosition(start->Position()).SetLocalScale(1);
}

void LeaderboardProgressElement::MoveCells(int newRow, int previousRow, int direction) {
    const LeaderboardScrollWrapper& list = *_setup.scroller;
    // Runs from the new row up to, but not including, the player's old one. From 7 to 4, the cells
    // of rows 4, 5 and 6 each move one down. If row 6 is a zone line, the cell of row 5 skips it
    // and goes to 7.
    for (int row = newRow; row != previousRow; row += direction) {
        const auto cell = list.GetCellAtIndex(row);
        if (!cell) continue;
        const int next = row + (list.IsZoneRow(row + direction) ? 2 : 1) * direction;
        Tweens::Move(cell->GetTransform(), list.Scroller().PositionOf(next), _setup.movementDuration);
    }
}
