#pragma once

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"

class Text;
class Toggle;

/// One header of a TabControl, on the object of its toggle.
class TabItem : public UiComponent {
public:
    /// What is given here changes with the state, and the rest stays as it is.
    struct Look {
        std::optional<ShapeStyle> background;
        std::optional<Color> backgroundColor;
        SpritePtr icon;
        std::optional<Color> iconColor;
        std::optional<float> fontSize;
        std::optional<Color> fontColor;
        std::optional<Vec2> size;
    };

    struct Setup {
        Ref<Shape> backgroundImage;
        Ref<Image> tabIconImage;
        Ref<Text> tabText;
        Look active;
        Look passive;
    };

    explicit TabItem(Setup setup) : _setup(std::move(setup)) {}

    /// The active tab cannot be pressed.
    void ChangeState(bool active);
    Toggle& GetToggle() const;
    Text& TabText() const { return *_setup.tabText; }

private:
    Setup _setup;
};
