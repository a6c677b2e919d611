#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/visuals/WorldGraphic.h"

class GlyphSheet;

/// Rich text in the world, around the origin of its object's xy plane and read from -z.
class WorldText : public WorldGraphic {
public:
    struct Setup {
        std::string text;
        float size = 0.5f;  ///< Of the em, in the object's units.
        Color color;
        Color outline = kClear;
        float outlineWidth = 0.11f;  ///< Ems.
        Vec2 box{0};                 ///< A text too large for it shrinks; a side of 0 sets no limit.
        TextAlign align = TextAlign::Center;
        FontFace font = FontFace::Regular;
        bool facesCamera = false;
    };

    explicit WorldText(Setup setup) : _setup(std::move(setup)) {}

    const std::string& GetText() const { return _setup.text; }
    void SetText(std::string text);
    Color GetColor() const { return _setup.color; }
    /// Its alpha fades the outline too.
    void SetColor(Color color) { _setup.color = color; }
    Color Outline() const { return _setup.outline; }
    void SetOutline(Color color) { _setup.outline = color; }

    void Paint(WorldPainter& painter) const override;

private:
    Setup _setup;
    mutable std::optional<TextLayout> _layout;  ///< Made when it is first drawn, as is the sheet.
    mutable std::shared_ptr<const GlyphSheet> _sheet;
};
