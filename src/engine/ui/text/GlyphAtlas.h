#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/ui/paint/ShelfPacker.h"
#include "engine/ui/text/FontFace.h"

class Texture;

/// The distance fields of the glyphs drawn so far, in the alpha of one white texture. One field serves every size
/// and outline width, and is made only when it is first drawn, so a run without a screen makes none.
class GlyphAtlas {
public:
    static constexpr float kSpread = 0.22f;  ///< Ems that a field reaches beyond its outline.

    struct Entry {
        Rect quad;  ///< Ems from the pen; empty for a blank.
        Rect uv;    ///< `uv.min` belongs to `quad.min`.
    };

    static GlyphAtlas& Current();

    /// The alpha that a field has `ems` outside the outline.
    static constexpr float LevelAt(float ems) { return 0.5f - ems / (2 * kSpread); }

    GlyphAtlas();

    const Entry& Find(FontFace face, unsigned glyphIndex);
    const std::shared_ptr<Texture>& Sheet() const { return _sheet; }

private:
    Entry Add(FontFace face, unsigned glyphIndex);

    std::shared_ptr<Texture> _sheet;
    ShelfPacker _packer;
    std::map<std::pair<FontFace, unsigned>, Entry> _entries;
};
