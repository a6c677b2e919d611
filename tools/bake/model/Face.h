#pragma once

#include <nlohmann/json_fwd.hpp>

class RecipeNode;

/// The face that all our toys share: eyes with two glints, blush and a smile.
class Face {
public:
    /// The list of "on" parts that a "face" part stands for.
    static nlohmann::json Features(const RecipeNode& part);
};
