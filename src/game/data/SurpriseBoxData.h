/*
 * Describes surprise box prizes as a common base with one type for a board and one for coins, so
 * both can be handled through SurpriseBoxData.
 */
#pragma once

#include <memory>

#include "game/minigames/popit/BoardTemplate.h"

class Texture;

/// A prize in a surprise box.
struct SurpriseBoxData {
    explicit SurpriseBoxData(bool isRewarded) : IsRewarded(isRewarded) {}
    // Virtual so that a prize can be deleted, or its kind found by dynamic_cast, through the base.
    virtual ~SurpriseBoxData() = default;

    bool IsRewarded;  ///< Opening it takes a video.
};

struct ItemSurpriseBoxData : SurpriseBoxData {
    ItemSurpriseBoxData(bool isRewarded, std::shared_ptr<const Texture> thumbnail, BoardTemplate board)
        : SurpriseBoxData(isRewarded), BoardThumbnail(std::move(thumbnail)), PremiumBoard(std::move(board)) {}

    std::shared_ptr<const Texture> BoardThumbnail;
    BoardTemplate PremiumBoard;
};

struct CoinSurpriseBoxData : SurpriseBoxData {
    CoinSurpriseBoxData(bool isRewarded, float amount) : SurpriseBoxData(isRewarded), RewardAmount(amount) {}

    // A float, whereas the currency functions take whole numbers.
    float RewardAmount;
};
