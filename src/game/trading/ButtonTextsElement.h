#pragma once

#include <array>

#include "engine/scene/Component.h"

class WorldText;

/// The captions of the player's buttons, which the remote settings hide or tint to suit the table.
class ButtonTextsElement : public Component {
public:
    struct Setup {
        std::array<Ref<WorldText>, 3> texts;  ///< Reject, request, approve.
        Ref<GameObject> plates;               ///< Behind the texts, whose tints would be lost on the white table.
    };

    explicit ButtonTextsElement(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnEnable() override;
    void ApplySettings();

    Setup _setup;
};
