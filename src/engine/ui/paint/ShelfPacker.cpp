/*
 * Puts each piece on the lowest shelf that is tall enough, or opens a new shelf above the last
 * one.
 */
#include "engine/ui/paint/ShelfPacker.h"

std::optional<glm::ivec2> ShelfPacker::Reserve(glm::ivec2 size) {
    const int freeY = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    const bool roomForShelf = size.x <= _side && freeY + size.y <= _side;

    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height >= size.y && shelf.usedWidth + size.x <= _side;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    // A piece 10 high accepts shelves up to 15; on a taller one it goes only if no new shelf can
    // open.
    const bool wasteful = best && best->height > size.y + size.y / 2;
    if (roomForShelf && (!best || wasteful)) best = &_shelves.emplace_back(Shelf{.y = freeY, .height = size.y});
    if (!best) return std::nullopt;

    const glm::ivec2 corner{best->usedWidth, best->y};
    best->usedWidth += size.x;
    return corner;
}
