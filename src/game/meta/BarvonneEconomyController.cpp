/*
 * Parses a comma-separated price list into one flat table and answers price queries from it. The
 * table is built once, at construction, while the coins for a level read their coefficient from
 * the settings on each call.
 */
#include "game/meta/BarvonneEconomyController.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "game/data/GameConfig.h"
#include "game/foundation/SaturatingMath.h"

BarvonneEconomyController::BarvonneEconomyController() : BarvonneEconomyController(GameConfig::TierPrices().Value()) {}

BarvonneEconomyController::BarvonneEconomyController(const std::string& tierPrices) {
    for (const std::string& piece : Split(tierPrices, ',')) {
        const std::optional<int> price = ParseInt(piece);
        if (!price) throw std::invalid_argument(fmt::format("tierPrices holds '{}', which is not a price", piece));
        _prices.push_back(*price);
    }
    // An incomplete rank is refused here, but missing whole ranks are not; PricesEveryRank reports
    // those.
    if (_prices.size() % kTierCount != 0) throw std::invalid_argument("tierPrices needs three prices for each rank");
}

bool BarvonneEconomyController::PricesEveryRank() const {
    return _prices.size() >= kItemRankNames.size() * kTierCount;
}

int BarvonneEconomyController::GetItemPrice(ItemRank itemRank, int tier) const {
    // Tiers count from 1, so rank 2 at tier 3 reads index 2 * 3 + 3 - 1 = 8.
    const auto index = static_cast<std::size_t>(itemRank) * kTierCount + tier - 1;
    if (tier >= 1 && tier <= kTierCount && index < _prices.size()) return _prices[index];
    throw std::out_of_range(fmt::format("{}{} does not found in item prices dictionary",
                                        kItemRankNames.at(static_cast<int>(itemRank)), tier));
}

int BarvonneEconomyController::GetLevelCoinEarn(int level) const {
    // The product is truncated before the flat 100 is added: level 1 gives about 1.555, so a
    // coefficient of 10 makes 15 + 100 = 115.
    return SaturatingAdd(TruncateToInt(LevelPolynomial(level) * GameConfig::CoinEarnMultiplyCoef().Value()), 100);
}
