#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

class Texture;

using SpritePtr = std::shared_ptr<const Texture>;

/// A picture, or without one a plain rectangle: a dimming sheet, or a clear one that only catches the pointer.
class Image : public Graphic {
public:
    struct Setup {
        SpritePtr sprite;
        Color color = kWhite;
        bool keepAspect = true;
        float border = 0;  ///< Texels along each side that are not stretched; above 0 it overrides `keepAspect`.
        Fill fill;
        bool raycastTarget = true;
    };

    explicit Image(Setup setup);

    const SpritePtr& Sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    bool KeepsAspect() const { return _keepAspect; }
    float Border() const { return _border; }

    void Paint(UiPainter& painter, const Rect& rect) const override;

private:
    void PaintSliced(UiPainter& painter, const Rect& rect) const;

    SpritePtr _sprite;
    bool _keepAspect;
    float _border;
};
