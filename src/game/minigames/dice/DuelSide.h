#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/minigames/dice/PopRows.h"

class ArmBehaviour;
class BoardBehaviour;
class PopBehaviour;

/// One of the two who race in the dice duel. Its pops are used up in the order of their numbers.
class DuelSide : public Component {
public:
    using PopList = std::vector<Ref<PopBehaviour>>;

    /// Numbers the pops of `Board`.
    virtual void Init();
    /// Begins its turn: lights as many of the next pops as the die shows.
    virtual void GetDiceInput(int count);

    const PopList& Pops() const { return _pops; }
    /// Those of its last roll, pressed or not.
    const PopList& HighlightedPops() const { return _highlightedPops; }

    Ref<BoardBehaviour> Board;
    Ref<ArmBehaviour> Arm;

protected:
    /// Cut short at the board's end.
    PopList NextPops(int count) const;
    bool IsBoardEmpty() const { return _poppedCount == std::ssize(_pops); }

    PopRows _rows;
    int _poppedCount = 0;

private:
    PopList _pops;
    PopList _highlightedPops;
};
