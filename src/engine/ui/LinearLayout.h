#pragma once

#include "engine/ui/Axis.h"
#include "engine/ui/LayoutGroup.h"

/// A row from left to right, or a column from top to bottom. Children keep their size; a text of no width gets
/// the room it needs.
class LinearLayout : public LayoutGroup {
public:
    struct Setup {
        Axis axis = Axis::Horizontal;
        float spacing = 0;
        Padding padding;
        Vec2 alignment{0.5f};     ///< Where the children gather: (0, 0) bottom-left, (1, 1) top-right.
        bool fitContent = false;  ///< Makes the group as long as its children need.
    };

    explicit LinearLayout(Setup setup) : _setup(setup) {}

    float Spacing() const { return _setup.spacing; }

protected:
    Vec2 Measure(const Item& item) const override;
    void Arrange(std::span<const Item> items) override;

private:
    Setup _setup;
};
