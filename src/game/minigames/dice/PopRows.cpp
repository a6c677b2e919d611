/*
 * Stores rows as running totals, so sizes 4, 5, 6 become ends 4, 9, 15, kept in order for the
 * binary searches.
 */
#include "game/minigames/dice/PopRows.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

PopRows::PopRows(const std::vector<int>& popsInEachRow) : _rowEnds(popsInEachRow.size()) {
    std::partial_sum(popsInEachRow.begin(), popsInEachRow.end(), _rowEnds.begin());
}

bool PopRows::IsLast(int number) const {
    return std::ranges::binary_search(_rowEnds, number);
}

int PopRows::PopsAfter(int number) const {
    const auto rowEnd = std::ranges::lower_bound(_rowEnds, number);
    return rowEnd == _rowEnds.end() ? 0 : *rowEnd - number;
}

bool PopRows::AreNeighbours(int number, int other) const {
    return std::abs(number - other) == 1 && !IsLast(std::min(number, other));
}

std::vector<int> PopRows::Groups(int first, int count) const {
    std::vector<int> sizes;
    for (int grouped = 0; grouped < count; grouped += sizes.back()) {
        // From 3 with 5 to press, those rows give 2, then 3; the + 1 counts the pop itself, so no
        // group is empty.
        sizes.push_back(std::min({kMostAtOnce, count - grouped, PopsAfter(first + grouped) + 1}));
    }
    return sizes;
}
