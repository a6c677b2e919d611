#pragma once

#include "engine/scene/Scene.h"
#include "game/data/PropEnums.h"
#include "sdk/runtime/SerializableDictionary.h"

/// The star that stands for one tier of each rank.
struct TierStarsData {
    /// A new star under the parent; empty for a rank that has none.
    Ref<GameObject> GetStar(ItemRank rank, Transform& parent) const {
        const Template* star = StarData.TryGetValue(rank);
        return star ? &Scene::Instantiate("Star", *star, {.parent = parent}) : nullptr;
    }

    SerializableDictionary<ItemRank, Template> StarData;
};
