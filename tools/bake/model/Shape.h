#pragma once

#include <initializer_list>
#include <string_view>

#include "bake/model/Placement.h"
#include "bake/model/Solids.h"

/// A solid, basic or made of other shapes, together with where and how often it stands.
class Shape {
public:
    /// `otherKeys` are those that the caller reads from the same node.
    Shape(const RecipeNode& node, std::initializer_list<std::string_view> otherKeys);

    /// The solid alone, in its own space.
    const Solid& Body() const { return _body; }
    const Placement& Place() const { return _place; }
    const Repetition& Copies() const { return _copies; }

    /// The distance to the nearest copy, in the space that the shape is placed in.
    float Distance(Vec3 point) const;
    /// A box around every copy, in that same space.
    Extent Box() const;

private:
    Solid _body;
    Placement _place;
    Repetition _copies;
};
