#pragma once

#include "engine/visuals/MeshRenderer.h"

/// The plain ground of a game that has no room. Its material follows the table's theme.
class GroundMaterialBehaviour : public Component {
public:
    struct Setup {
        Ref<MeshRenderer> meshRenderer;
        Material normal;
        Material underWhiteTable;
    };

    explicit GroundMaterialBehaviour(Setup setup) : _setup(std::move(setup)) {}

private:
    void Awake() override;

    Setup _setup;
};
