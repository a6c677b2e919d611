#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Scene.h"

class RectTransform;
class ScrollView;

/// Shows any number of equal rows in a vertical scroll view, with only as many cells as the window has room for.
/// While it is disabled, its cells stay as and where they are.
class RecyclingList : public Component {
public:
    struct Setup {
        Ref<ScrollView> view;
        Vec2 rowSize{0};
        float spacing = 0;
    };

    struct Source {
        int rows = 0;
        std::vector<Template> templates;  ///< Each builds a cell on an object that has its rectangle already.
        std::function<int(int row)> templateOf;
        std::function<void(GameObject& cell, int row)> fill;
    };

    explicit RecyclingList(Setup setup) : _setup(std::move(setup)) {}

    /// Destroys the cells of the last source.
    void SetSource(Source source);
    /// Fills every cell anew, at a share of the scrollable range.
    void Reload(float position);
    /// Comes to rest with a whole row at the top.
    void Snap();

    /// Empty for a row that is out of view.
    Ref<GameObject> CellAt(int row) const;
    /// Of a row's middle, on the screen, in view or not.
    Vec3 PositionOf(int row) const;
    ScrollView& View() const { return *_setup.view; }
    Vec2 RowSize() const { return _setup.rowSize; }
    float RowHeight() const { return _setup.rowSize.y; }
    float Spacing() const { return _setup.spacing; }
    float ContentHeight() const;

private:
    struct Cell {
        Ref<RectTransform> rect;
        int kind = 0;
    };

    void OnAttached() override;
    void ShowRowsInView();
    void Recycle(const std::function<bool(int row)>& isGone);
    Cell TakeCell(int kind);
    float Step() const { return _setup.rowSize.y + _setup.spacing; }
    float DepthOf(int row) const { return row * Step() + _setup.rowSize.y / 2; }

    Setup _setup;
    Source _source;
    std::map<int, Cell> _live;
    std::vector<Cell> _spare;
};
