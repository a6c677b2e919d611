#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class BoardBehaviour;
class PopBehaviour;
class PopItProgress;

/// Presses the pops under the pointer, and ends the classic level with the last of them.
class PopItAsmrPlayerBehaviour : public Component {
public:
    struct Setup {
        bool isAsmrPopIt = false;  ///< Whether it drives the in-game panel's bar.
    };

    explicit PopItAsmrPlayerBehaviour(Setup setup) : _setup(setup) {}

    /// Takes over a board that has been placed, and starts to listen.
    void Init(const BoardBehaviour& board);
    /// Counts one press. Without a board it completes nothing.
    void CheckRound();
    virtual void SendRay(Vec2 screenPosition);

private:
    void OnPointerDown(Vec2 position);
    void OnDragging(Vec2 position, Vec2 delta);
    /// Empty where none is to be shown.
    Ref<PopItProgress> ProgressBar() const;

    Setup _setup;
    std::vector<Ref<PopBehaviour>> _pops;
    int _poppedCount = 0;
};
