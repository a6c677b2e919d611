/*
 * Expands a recipe's own parts first, then reads its base by the same route, recolours it and lays
 * the recipe's own keys over it. The JSON is changed in place, while the nodes that point into it
 * read names and tell errors where they are. A depth count runs through each borrowing to end
 * circles.
 */
#include "bake/recipe/RecipeBook.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "bake/recipe/RecipeNode.h"

namespace {

using nlohmann::json;

// Read starts at 0 and each borrowing adds one, so eight in a row pass and a ninth fails, circle
// or not.
constexpr int kDeepestBorrowing = 8;

/// Swaps the colours all at once, so that two may trade places. `unused` loses each one it meets.
void SwapColors(json& value, const json& swaps, json& unused) {
    if (value.is_structured()) {
        for (json& item : value) SwapColors(item, swaps, unused);
    } else if (value.is_string() && swaps.contains(value.get<std::string>())) {
        const std::string old = value;
        unused.erase(old);
        value = swaps.at(old);
    }
}

/// Applies the "recolor" table of `owner` to `target`, and removes the table.
void Recolor(json& target, json& owner, const RecipeNode& node) {
    if (!owner.contains("recolor")) return;
    // A copy to cross off: what is left at the end was never found in the target.
    json unused = owner["recolor"];
    if (!unused.is_object()) node["recolor"].Fail("expected an object of old and new colours");
    SwapColors(target, owner["recolor"], unused);
    if (!unused.empty()) node["recolor"][unused.begin().key()].Fail("the borrowed recipe has no such colour");
    owner.erase("recolor");
}

}  // namespace

json RecipeBook::Read(const std::string& name, int depth) const {
    std::ifstream file(_folder / (name + ".json"));
    if (!file) throw RecipeError("no such recipe");
    json recipe = json::parse(file);
    const RecipeNode root(recipe);
    if (!recipe.is_object()) root.Fail("expected an object");
    ExpandUses(recipe, root, depth);
    if (!recipe.contains("base")) return recipe;

    json whole = Borrow(root["base"], depth);
    // Comes before the merge, so that the recipe's own colours are not swapped.
    Recolor(whole, recipe, root);
    recipe.erase("base");
    for (const auto& [key, value] : recipe.items()) {
        if (value.is_array() && whole[key].is_array()) {
            // The base's items come first: its three parts and two of the recipe's own give five.
            whole[key].insert(whole[key].end(), value.begin(), value.end());
        } else {
            whole[key] = value;
        }
    }
    return whole;
}

json RecipeBook::Borrow(const RecipeNode& name, int depth) const {
    if (depth == kDeepestBorrowing) name.Fail("recipes borrow from each other in a circle");
    const std::string borrowed = name.Text();
    try {
        return Read(borrowed, depth + 1);
    } catch (const std::exception& error) {
        // Each level adds its key and recipe in front, so the message spells out the chain.
        name.Fail(borrowed + ": " + error.what());
    }
}

void RecipeBook::ExpandUses(json& owner, const RecipeNode& node, int depth) const {
    const std::vector<RecipeNode> parts = node.ItemsOf("parts");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        json& part = owner["parts"][i];
        if (!parts[i].Has("use")) {
            ExpandUses(part, parts[i], depth);
            continue;
        }
        // Read has already expanded these parts, so they need no second pass.
        part["parts"] = Borrow(parts[i]["use"], depth)["parts"];
        Recolor(part["parts"], part, parts[i]);
        part.erase("use");
    }
}
