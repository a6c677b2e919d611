#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

/// Hands out room in a square atlas, on shelves of about equal height.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// The corner of a free place of that size, or nothing when the atlas is full.
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    void Clear() { _shelves.clear(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    int _side;
    std::vector<Shelf> _shelves;
};
