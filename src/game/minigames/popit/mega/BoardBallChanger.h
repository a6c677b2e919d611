#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/visuals/Material.h"

/// An aid for making a mega board by hand: it lays mega pops out as the pops of a normal board lie.
class BoardBallChanger : public Component {
public:
    struct Setup {
        std::vector<Ref<Transform>> normalPops;
        std::vector<Ref<Transform>> megaPops;  ///< At least as many.
        bool includeMaterial = false;
        Ref<Transform> firstReferencePoint;   ///< On the mega board.
        Ref<Transform> secondReferencePoint;  ///< The same spot on the normal one.
        float scale = 1;
        Material material;
    };

    explicit BoardBallChanger(Setup setup) : _setup(std::move(setup)) {}

    void ChangeIt();
    /// Gives every mega pop the tool's own material.
    void ChangeMats();

private:
    Setup _setup;
};
