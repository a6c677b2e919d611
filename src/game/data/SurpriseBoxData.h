#pragma once

#include <memory>

#include "engine/scene/Scene.h"

class Texture;

/// A prize in a surprise box.
struct SurpriseBoxData {
    explicit SurpriseBoxData(bool isRewarded) : IsRewarded(isRewarded) {}
    virtual ~SurpriseBoxData() = default;

    bool IsRewarded;  ///< Opening it takes a video.
};

struct ItemSurpriseBoxData : SurpriseBoxData {
    ItemSurpriseBoxData(bool isRewarded, std::shared_ptr<const Texture> thumbnail, Template board)
        : SurpriseBoxData(isRewarded), BoardThumbnail(std::move(thumbnail)), PremiumBoard(std::move(board)) {}

    std::shared_ptr<const Texture> BoardThumbnail;
    Template PremiumBoard;
};

struct CoinSurpriseBoxData : SurpriseBoxData {
    CoinSurpriseBoxData(bool isRewarded, float amount) : SurpriseBoxData(isRewarded), RewardAmount(amount) {}

    float RewardAmount;
};
