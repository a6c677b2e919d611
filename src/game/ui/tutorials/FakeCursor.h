#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A drawn cursor in place of the system's, for recordings. K and L choose its picture, Space swaps the two.
class FakeCursor : public Component {
public:
    struct Setup {
        std::vector<Ref<GameObject>> cursors;
        int currentCursor = 0;
    };

    explicit FakeCursor(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }
    void Update() override;

    void Show(bool fake);
    void Cycle(int step);

    Setup _setup;
    bool _fakeShown = false;
};
