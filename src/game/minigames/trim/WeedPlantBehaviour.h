#pragma once

#include <vector>

#include "engine/scene/Component.h"

class WeedOnPlantBehaviour;

/// A slowly spinning plant whose children are its weeds.
class WeedPlantBehaviour : public Component {
public:
    struct Setup {
        float rotateTime = 5;  ///< Seconds a turn.
    };

    explicit WeedPlantBehaviour(Setup setup) : _setup(setup) {}

    static Event<>& AllWeedsCollected();

    /// Those still on it.
    const std::vector<Ref<WeedOnPlantBehaviour>>& Weeds() const { return _weeds; }
    /// Another plant's weed is ignored.
    void SubtractWeed(WeedOnPlantBehaviour& weed);

private:
    void Awake() override;

    Setup _setup;
    std::vector<Ref<WeedOnPlantBehaviour>> _weeds;
};
