#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"

/// Shows the graphics on and below its object, parents before children and siblings in order. Canvases are drawn
/// by rising sorting order; one inside another takes its part of the tree out of the outer one's order.
class Canvas : public UiComponent {
public:
    struct Setup {
        int sortingOrder = 0;
    };

    /// A new object that covers the screen (or its parent's rectangle), with a canvas.
    static Canvas& Create(GameObject& parent, std::string name, int sortingOrder);

    /// The live canvases, back to front.
    static std::vector<Canvas*> InDrawOrder();

    explicit Canvas(Setup setup) : _sortingOrder(setup.sortingOrder) {}

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// The objects of this canvas and those inside it that catch a press at the point, front first.
    std::vector<Ref<GameObject>> Raycast(Vec2 screenPoint) const;

protected:
    void OnAttached() override;

private:
    int _sortingOrder;
};
