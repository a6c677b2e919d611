#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Model.h"

/// Turns a model recipe into a model, and into the files that the game loads.
class ModelBaker {
public:
    static Model Bake(const nlohmann::json& recipe);

    /// Toys have an icon unless they decline it; other models have one if they ask.
    static bool HasIcon(std::string_view name, const nlohmann::json& recipe);
    /// The bytes of the model's file and then, if wanted, those of its icon.
    static std::vector<std::string> BakeFiles(const nlohmann::json& recipe, bool withIcon);
};
