#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;

/// The picture on a sandbox toy's card.
class TryFidgetItemElement : public Component {
public:
    struct Setup {
        Ref<Image> itemIcon;
        float duration = 0.5f;  ///< Of the shake, in seconds.
        float strength = 0.2f;
        int vibrato = 10;
        float randomness = 90;
    };

    explicit TryFidgetItemElement(Setup setup) : _setup(std::move(setup)) {}

    void SetSprite(bool unlocked, std::string_view icon);
    /// Says no; a shake that is under way is left alone.
    void ShakeElement();

private:
    Setup _setup;
    Tween _shake;
};
