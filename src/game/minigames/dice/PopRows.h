#pragma once

#include <vector>

/// The rows of a board whose pops are numbered from 1, and which of them one hand can press together.
class PopRows {
public:
    static constexpr int kMostAtOnce = 3;

    PopRows() = default;
    explicit PopRows(const std::vector<int>& popsInEachRow);

    bool IsLast(int number) const;
    /// How many follow it in its row; 0 beyond the last row.
    int PopsAfter(int number) const;
    bool AreNeighbours(int number, int other) const;
    /// Cuts a run of pops into as few presses as can be, and gives the size of each.
    std::vector<int> Groups(int first, int count) const;

private:
    std::vector<int> _rowEnds;  ///< The number of each row's last pop.
};
