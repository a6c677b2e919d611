#pragma once

#include <vector>

#include "game/meta/BaseEconomyController.h"

/// The game's economy, tuned by remote settings.
class BarvonneEconomyController : public BaseEconomyController {
public:
    /// Reads the remote price table once. Throws unless it holds whole numbers in threes.
    BarvonneEconomyController();
    /// Reads this price table.
    explicit BarvonneEconomyController(const std::string& tierPrices);

    /// Whether the table has all three prices of every rank that a prop may have.
    bool PricesEveryRank() const;
    /// Throws for a rank or tier that the table lacks.
    int GetItemPrice(ItemRank itemRank, int tier) const override;
    int GetLevelCoinEarn(int level) const override;

private:
    std::vector<int> _prices;  ///< Rank by rank, and tier by tier within each.
};
