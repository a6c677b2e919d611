#pragma once

#include <vector>

#include "engine/core/Math.h"

class RecipeNode;

/// A turn or mirroring, an even scale and an offset: the moves that keep distances true.
struct Stance {
    glm::mat3 axes{1.0f};
    Vec3 offset{0.0f};
    float scale = 1.0f;

    /// From "at", "rot" and "scale".
    static Stance Read(const RecipeNode& node);
    /// Degrees: rolls about z, then pitches about x, then yaws about y.
    static Stance Turn(Vec3 degrees);
    static Stance Mirror(int axis);

    Vec3 Apply(Vec3 point) const { return axes * point * scale + offset; }
    Vec3 Undo(Vec3 point) const { return (point - offset) * axes / scale; }
    bool IsMirrored() const { return glm::determinant(axes) < 0.0f; }

    /// `inner` first, then this.
    Stance operator*(const Stance& inner) const {
        return {axes * inner.axes, Apply(inner.offset), scale * inner.scale};
    }
};

/// The ways in which a recipe asks for more than one of a thing.
struct Repetition {
    std::vector<Vec3> shifts;  ///< Never empty.
    int turns = 1;             ///< About the z axis.
    bool mirror = false;       ///< Across x = 0.

    /// From "copies", "repeat" and "mirror".
    static Repetition Read(const RecipeNode& node);

    /// Every turned and mirrored copy of `first`.
    std::vector<Stance> Symmetries(const Stance& first) const;
    /// Every copy of `first`: shifted, then turned, then mirrored.
    std::vector<Stance> All(const Stance& first) const;
};
