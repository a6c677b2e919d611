#pragma once

#include <map>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/ui/text/TextLayout.h"

class Texture;

/// The distance fields of one text's glyphs, gathered in a texture so that the text is one draw call.
class GlyphSheet {
public:
    GlyphSheet(FontFace face, const TextLayout& layout);

    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    /// Where a glyph that is not blank lies; `min` belongs to the `min` of its quad.
    const Rect& UvOf(unsigned glyphIndex) const { return _uvs.at(glyphIndex); }

private:
    bool Gather(const std::map<unsigned, const Texture*>& fields, int side);

    std::shared_ptr<const Texture> _texture;
    std::map<unsigned, Rect> _uvs;
};
