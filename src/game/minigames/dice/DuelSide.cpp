/*
 * Numbers the board's pops from 1 and lights the next ones after _poppedCount, which the
 * subclasses advance.
 */
#include "game/minigames/dice/DuelSide.h"

#include <algorithm>

#include "game/minigames/popit/BoardBehaviour.h"
#include "game/minigames/popit/PopBehaviour.h"

void DuelSide::Init() {
    _pops = Board->Pops();
    _rows = PopRows(Board->BoardLineCount());
    int number = 0;
    for (const auto& pop : _pops) pop->ButtonNo = ++number;
}

void DuelSide::GetDiceInput(int count) {
    _highlightedPops = NextPops(count);
    for (const auto& pop : _highlightedPops) pop->Highlight();
}

DuelSide::PopList DuelSide::NextPops(int count) const {
    // With 28 pops, 26 used and a roll of 5, end is 28 and two are lit.
    const int end = std::min(_poppedCount + count, static_cast<int>(_pops.size()));
    return {_pops.begin() + _poppedCount, _pops.begin() + end};
}
