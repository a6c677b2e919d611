#pragma once

#include <functional>

#include "bake/model/Field.h"

class RecipeNode;

/// A solid in its own space: the signed distance to its surface, and a box that surely holds it.
struct Solid {
    std::function<float(Vec3)> distance;
    Extent box;
};

/// The basic solids of the recipe language. Each is read from the shape that holds its key.
class Solids {
public:
    static Solid Ball(const RecipeNode& shape);
    static Solid Box(const RecipeNode& shape);
    static Solid Disc(const RecipeNode& shape);
    static Solid Ring(const RecipeNode& shape);
    static Solid Tube(const RecipeNode& shape);
    static Solid Slab(const RecipeNode& shape);
    static Solid Star(const RecipeNode& shape);
    static Solid Lathe(const RecipeNode& shape);
    static Solid Below(const RecipeNode& shape);
};
