/*
 * Expands one "face" part into a list of simple parts: two eyes with glints, and blush and a smile
 * unless they are switched off. Positions are offsets from the face's centre, while shapes are
 * given for size 1 and carry the real size in "scale".
 */
#include "bake/model/Face.h"

#include <nlohmann/json.hpp>

#include "bake/recipe/RecipeNode.h"

namespace {

constexpr const char* kInk = "#35204F";
constexpr const char* kBlush = "#FF8FAE";
constexpr const char* kGlint = "#FFFFFF";

}  // namespace

nlohmann::json Face::Features(const RecipeNode& part) {
    part.AllowOnly({"face", "size", "gap", "blush", "smile"});
    const Vec3 centre = part["face"].Point();
    const float size = part.NumberOr("size", 0.1f, kPositiveRange);
    const float gap = part.NumberOr("gap", 0.25f, kLengthRange);

    nlohmann::json features = nlohmann::json::array();
    // Each feature is drawn for a face of size 1, and lands `x` and `y` from the centre.
    const auto add = [&](float x, float y, nlohmann::json feature) {
        feature.update({{"on", {centre.x + x, centre.y + y}}, {"scale", size}});
        features.push_back(std::move(feature));
    };
    const auto glint = [&](float radius, float depth, Vec3 at) {
        // Only the offset is multiplied here: at size 0.1, 0.36 becomes 0.036. The radii are left
        // to "scale".
        at *= size;
        return nlohmann::json{
            {"ball", {radius, radius, depth}}, {"at", {at.x, at.y, at.z}}, {"color", kGlint}, {"glow", 1}, {"res", 12}};
    };

    for (const float side : {-1.0f, 1.0f}) {
        add(side * gap, 0, {{"ball", {0.82, 1, 0.4}}, {"color", kInk}, {"gloss", 0.3}});
        // The offset is not mirrored by `side`, so the glints sit alike in both eyes.
        add(side * gap, 0, glint(0.33f, 0.16f, {-0.22f, 0.36f, 0.33f}));
        add(side * gap, 0, glint(0.15f, 0.1f, {0.3f, -0.38f, 0.31f}));
        if (part.BoolOr("blush", true)) {
            // With the default size and gap, the blush lies 0.345 to each side and 0.145 down.
            add(side * (gap + size * 0.95f), -size * 1.45f,
                {{"ball", {0.85, 0.55, 0.16}}, {"color", kBlush}, {"gloss", 0}});
        }
    }
    if (part.BoolOr("smile", true)) {
        add(0, -size * 0.9f,
            {{"tube", {{-0.7, 0.2, 0, 0.16}, {-0.4, -0.35, 0, 0.17}, {0.4, -0.35, 0, 0.17}, {0.7, 0.2, 0, 0.16}}},
             {"color", kInk},
             {"gloss", 0}});
    }
    return features;
}
