#pragma once

#include "engine/ui/Shape.h"
#include "game/ui/tabs/BaseTabControlElement.h"

/// The two looks of a tab.
struct TabButtonSpriteData {
    ShapeStyle ActivatedSprite;
    ShapeStyle DeactivatedSprite;
};

/// A tab that changes its look and stands taller while it is the open one. Give its rectangle a pivot at the bottom.
class TabButtonElement : public UiComponent, public ITabButton {
public:
    struct Setup {
        Ref<Button> button;
        Ref<Shape> buttonBackground;
        TabButtonSpriteData spriteData;
    };

    explicit TabButtonElement(Setup setup) : _setup(std::move(setup)) {}

    Button& GetButton() const override { return *_setup.button; }
    const TabButtonSpriteData& SpriteData() const { return _setup.spriteData; }

    void ActivateButton() override;
    void DeactivateButton() override;
    void SetBackgroundImageToNativeSize();

protected:
    void OnAttached() override { _nativeSize = GetRectTransform().Size(); }

private:
    Setup _setup;
    Vec2 _nativeSize{0};
};
