#pragma once

#include <initializer_list>
#include <string_view>

#include "bake/model/Solids.h"
#include "bake/model/Stance.h"

/// A solid, basic or made of other shapes, together with where and how often it stands.
class Figure {
public:
    /// `otherKeys` are those that the caller reads from the same node.
    Figure(const RecipeNode& node, std::initializer_list<std::string_view> otherKeys);

    /// The solid alone, in its own space.
    const BasicSolid& Body() const { return _body; }
    const Stance& Place() const { return _place; }
    const Repetition& Copies() const { return _copies; }

    /// The distance to the nearest copy, in the space that the shape is placed in.
    float Distance(Vec3 point) const;
    /// A box around every copy, in that same space.
    Extent Box() const;

private:
    BasicSolid _body;
    Stance _place;
    Repetition _copies;
};
