/*
 * Reads the skin table and turns each row into a SkinData, grouped by target, with a material for
 * the rows that say how often their picture repeats.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "scenes/skins/SkinShop.h"

namespace {

Material MaterialFor(SkinTarget target, std::shared_ptr<const Texture> picture, float repeat) {
    constexpr Vec2 kTableShape{1, 1.28f};
    Material material{.recolor = 1, .texture = std::move(picture), .textureScale = Vec2(repeat)};
    if (target == SkinTarget::Table) {
        // The second axis gets 1.28 times the repeats of the first: a repeat of 2 becomes (2,
        // 2.56). The ground keeps the same repeat both ways and is mapped from above.
        material.textureScale *= kTableShape;
    } else {
        material.mapping = TextureMapping::FromAbove;
    }
    return material;
}

}  // namespace

std::map<SkinTarget, std::vector<SkinData>> LoadSkins() {
    const Json table = ParseJson(Assets::ReadText("data/skins.json")).value();
    std::map<SkinTarget, std::vector<SkinData>> skins;
    for (const auto& [target, name] : {std::pair{SkinTarget::Table, "Table"}, {SkinTarget::Ground, "Ground"}}) {
        for (const Json& row : table.at(name)) {
            // A target's entry appears with its first row, so one without rows is absent from the
            // map.
            SkinData& skin = skins[target].emplace_back();
            skin.ID = Guid::Parse(row.at("id").get<std::string>()).value();
            skin.SkinThumbnail = Assets::GetSprite(row.at("picture").get<std::string>());
            if (row.contains("repeat")) skin.SkinMaterials = {MaterialFor(target, skin.SkinThumbnail, row["repeat"])};
        }
    }
    return skins;
}
