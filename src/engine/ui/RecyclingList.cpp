/*
 * Keeps cells for the rows in the window and reuses them as the view scrolls. Each scroll event
 * turns the offset into a range of rows; cells outside it go from the live map to the spares, and
 * rows that enter take a spare of their kind or have one built. SetSource sizes the content but
 * shows nothing, so Reload is to follow it.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

void RecyclingList::OnAttached() {
    View().Scrolled.Subscribe(this, [this] {
        if (IsEnabled()) ShowRowsInView();
    });
}

void RecyclingList::SetSource(Source source) {
    // Live cells join the spares first, so that one loop destroys both; their kinds index the old
    // templates.
    Recycle([](int) { return true; });
    for (const Cell& cell : std::exchange(_spare, {})) cell.rect->GetObject().Destroy();
    _source = std::move(source);
    View().Content().SetSizeDelta({0, ContentHeight()});
}

void RecyclingList::Reload(float position) {
    Recycle([](int) { return true; });
    View().StopMovement();
    View().SetNormalizedPosition(position);
    ShowRowsInView();
}

void RecyclingList::Snap() {
    View().StopMovement();
    // With a step of 110, an offset of 170 rounds to 220; a range of 200 then holds it at 200,
    // where the last row ends.
    View().SetOffset(std::clamp(std::round(View().Offset() / Step()) * Step(), 0.0f, View().Range()));
}

Ref<GameObject> RecyclingList::CellAt(int row) const {
    const auto cell = _live.find(row);
    return cell == _live.end() ? nullptr : &cell->second.rect->GetObject();
}

Vec3 RecyclingList::PositionOf(int row) const {
    return View().Content().GetTransform().TransformPoint({0, -DepthOf(row), 0});
}

float RecyclingList::ContentHeight() const {
    return std::max(_source.rows * Step() - _setup.spacing, 0.0f);
}

void RecyclingList::ShowRowsInView() {
    const float top = View().Offset();
    const int first = std::max(FloorToInt(top / Step()), 0);
    // With a step of 110, an offset of 250 and a window of 280, rows 2 to 4 show. Without rows
    // this is -1, and the loop does not run.
    const int last = std::min(FloorToInt((top + View().GetRectTransform().Height()) / Step()), _source.rows - 1);

    // Comes before the loop, so that cells just freed can serve the rows that enter.
    Recycle([&](int row) { return row < first || row > last; });
    for (int row = first; row <= last; ++row) {
        if (_live.contains(row)) continue;
        const Cell& cell = _live[row] = TakeCell(_source.templateOf(row));
        cell.rect->SetAnchoredPosition({0, -DepthOf(row)});
        cell.rect->GetTransform().SetLocalScale(1);
        _source.fill(cell.rect->GetObject(), row);
        cell.rect->GetObject().SetActive(true);
    }
}

void RecyclingList::Recycle(const std::function<bool(int)>& isGone) {
    std::erase_if(_live, [&](const auto& entry) {
        if (!isGone(entry.first)) return false;
        _spare.emplace_back(entry.second).rect->GetObject().SetActive(false);
        return true;
    });
}

RecyclingList::Cell RecyclingList::TakeCell(int kind) {
    if (const auto spare = std::ranges::find(_spare, kind, &Cell::kind); spare != _spare.end()) {
        const Cell cell = *spare;
        _spare.erase(spare);
        return cell;
    }
    const Anchoring fromTop{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .size = _setup.rowSize};
    RectTransform& rect = RectTransform::Create(View().Content().GetObject(), "Row", fromTop);
    rect.GetObject().SetActive(false);
    _source.templates.at(kind)(rect.GetObject());
    return {rect, kind};
}
