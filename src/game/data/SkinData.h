#pragma once

#include <memory>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/visuals/Material.h"

enum class SkinTarget { Table, Ground };

/// A look for the table or the ground.
struct SkinData {
    Guid ID;
    std::shared_ptr<const Texture> SkinThumbnail;
    std::vector<Material> SkinMaterials;
};

/// What one cell of the skin shop shows.
struct SkinShopElementData {
    std::shared_ptr<const Texture> SkinThumbnail;
    bool Unlocked = false;
    Guid ID;
};
