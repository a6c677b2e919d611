/*
 * Reads stances and repetitions from recipe nodes and expands a repetition into explicit stances.
 * Copies are made by multiplying from the left, so turns and mirrors work about the origin of the
 * surrounding space and not about the thing itself.
 */
#include "bake/model/Stance.h"

#include <glm/gtx/euler_angles.hpp>

#include "bake/recipe/RecipeNode.h"

Stance Stance::Read(const RecipeNode& node) {
    return {.axes = Turn(node.PointOrZero("rot")).axes,
            .offset = node.PointOrZero("at"),
            .scale = node.NumberOr("scale", 1.0f, kPositiveRange)};
}

Stance Stance::Turn(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return {.axes = glm::mat3(glm::eulerAngleYXZ(angles.y, angles.x, angles.z))};
}

Stance Stance::Mirror(int axis) {
    Stance mirror;
    mirror.axes[axis][axis] = -1.0f;
    return mirror;
}

Repetition Repetition::Read(const RecipeNode& node) {
    Repetition repetition{
        .shifts = {}, .turns = node.IntegerOr("repeat", 1, {1, 64}), .mirror = node.BoolOr("mirror", false)};
    for (const RecipeNode& shift : node.ItemsOf("copies")) repetition.shifts.push_back(shift.Point());
    // The zero shift makes All run once without "copies"; a recipe that lists copies gets just
    // those, without an unshifted original.
    if (repetition.shifts.empty()) repetition.shifts.emplace_back(0.0f);
    return repetition;
}

std::vector<Stance> Repetition::Symmetries(const Stance& first) const {
    std::vector<Stance> copies;
    for (int turn = 0; turn < turns; ++turn) {
        copies.push_back(Stance::Turn({0, 0, 360.0f * turn / turns}) * first);
        if (mirror) copies.push_back(Stance::Mirror(0) * copies.back());
    }
    return copies;
}

std::vector<Stance> Repetition::All(const Stance& first) const {
    std::vector<Stance> copies;
    for (const Vec3& shift : shifts) {
        // A shift of (1, 0, 0) with four turns gives four places on a circle about the origin; a
        // mirror makes it eight stances.
        for (const Stance& copy : Symmetries(Stance{.offset = shift} * first)) copies.push_back(copy);
    }
    return copies;
}
