#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class PopBehaviour;

/// The root of a pop-it board. It lies face up on a pivot of its own, its parent, and dips where it is pressed.
class BoardBehaviour : public Component {
public:
    struct Setup {
        std::vector<int> boardLineCount;  ///< The pops in each row, in their order.
    };

    explicit BoardBehaviour(Setup setup) : _setup(std::move(setup)) {}

    const std::vector<int>& BoardLineCount() const { return _setup.boardLineCount; }
    /// The pivot: the board's parent when it woke.
    Ref<Transform> Parent() const { return _parent; }
    Transform& PopsRoot() const { return GetTransform(); }
    /// The active pops, row by row.
    std::vector<Ref<PopBehaviour>> Pops() const;

    /// Tilts towards a pressed pop and back.
    virtual void PunchRotation(const Transform& target);

    bool IsDice = false;  ///< Boards of the duel dip less.

protected:
    void Awake() override;
    /// Aims the pivot at the target without moving the board, and punches it in place of whatever moved the two.
    Tween PunchPivotTowards(const Transform& target);
    /// Fades the tilt that an interrupted punch left behind, or a swipe would tip the board over. `rest` is the
    /// board's rotation in the space that the pivot is in.
    void LevelOut(Quat rest);

private:
    Setup _setup;
    Ref<Transform> _parent;
    Quat _initialParentRotation = kNoRotation;  ///< Local, as is the next.
    Quat _initialBoardRotation = kNoRotation;
};
