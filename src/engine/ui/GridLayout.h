#pragma once

#include "engine/ui/LayoutGroup.h"

/// Cells of one size, filled row by row from the top, with the columns centred.
class GridLayout : public LayoutGroup {
public:
    struct Setup {
        int columns = 3;
        Vec2 cellSize{100};
        Vec2 spacing{0};
        Padding padding;
        bool fitContent = false;  ///< Makes the group as high as its rows need.
    };

    explicit GridLayout(Setup setup) : _setup(setup) {}

protected:
    Vec2 Measure(const Item&) const override { return _setup.cellSize; }
    void Arrange(std::span<const Item> items) override;

private:
    Setup _setup;
};
