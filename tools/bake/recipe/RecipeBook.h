#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

class RecipeNode;

/// Reads the recipes of one folder, and writes out in full whatever they borrow from each other through "base" and
/// "use". What it returns stands alone, so its text is all that a bake depends on.
class RecipeBook {
public:
    explicit RecipeBook(std::filesystem::path folder) : _folder(std::move(folder)) {}

    nlohmann::json Read(const std::string& name, int depth = 0) const;

private:
    nlohmann::json Borrow(const RecipeNode& name, int depth) const;
    void ExpandUses(nlohmann::json& owner, const RecipeNode& node, int depth) const;

    std::filesystem::path _folder;
};
