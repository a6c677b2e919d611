#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The row of keys, which are spent from the last to the first.
class SurpriseBoxKeysElement : public Component {
public:
    struct Setup {
        std::vector<Ref<GameObject>> keys;
        std::vector<Ref<GameObject>> emptyKeys;  ///< One in the place of each key.
    };

    static constexpr int kKeyCount = 3;

    explicit SurpriseBoxKeysElement(Setup setup) : _setup(std::move(setup)) {}

    int ActiveKeyCount() const { return _activeKeyCount; }
    void Reset();
    void Hide();
    void UseKey();

private:
    void ShowKeys();

    Setup _setup;
    int _activeKeyCount = 0;
};
