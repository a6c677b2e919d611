#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/visuals/WorldGraphic.h"

class Texture;

/// A picture in the world, centred in its object's xy plane and seen rightly from -z.
class WorldSprite : public WorldGraphic {
public:
    struct Setup {
        std::shared_ptr<const Texture> sprite;
        float height = 1;  ///< In the object's units; the width follows.
        Color color;
        bool facesCamera = false;
    };

    explicit WorldSprite(Setup setup) : _setup(std::move(setup)) {}

    void SetSprite(std::shared_ptr<const Texture> sprite) { _setup.sprite = std::move(sprite); }
    Color GetColor() const { return _setup.color; }
    void SetColor(Color color) { _setup.color = color; }

    void Paint(WorldPainter& painter) const override;

private:
    Setup _setup;
};
