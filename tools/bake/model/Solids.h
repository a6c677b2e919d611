#pragma once

#include <functional>

#include "bake/model/Field.h"

class RecipeNode;

/// A solid in its own space: the signed distance to its surface, and a box that surely holds it.
struct BasicSolid {
    std::function<float(Vec3)> distance;
    Extent box;
};

/// The basic solids of the recipe language. Each is read from the shape that holds its key.
class Solids {
public:
    static BasicSolid Ball(const RecipeNode& shape);
    static BasicSolid Box(const RecipeNode& shape);
    static BasicSolid Disc(const RecipeNode& shape);
    static BasicSolid Ring(const RecipeNode& shape);
    static BasicSolid Tube(const RecipeNode& shape);
    static BasicSolid Slab(const RecipeNode& shape);
    static BasicSolid Star(const RecipeNode& shape);
    static BasicSolid Lathe(const RecipeNode& shape);
    static BasicSolid Below(const RecipeNode& shape);
};
