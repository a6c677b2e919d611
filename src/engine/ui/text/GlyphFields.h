#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/core/Geometry.h"
#include "engine/ui/text/FontFace.h"

class Texture;

/// The distance fields of the glyphs drawn so far, each in the alpha of a small white texture. One field serves every
/// size and outline width, and is made only when it is first drawn, so a run without a screen makes none.
class GlyphFields {
public:
    static constexpr float kSpread = 0.22f;  ///< Ems that a field reaches beyond its outline.

    struct Entry {
        Rect quad;  ///< Ems from the pen to the middles of the first texel and of the last; empty for a blank.
        std::shared_ptr<const Texture> field;
    };

    static GlyphFields& Current();

    /// The alpha that a field has `ems` outside the outline.
    static constexpr float LevelAt(float ems) { return 0.5f - ems / (2 * kSpread); }

    const Entry& Find(FontFace face, unsigned glyphIndex);

private:
    std::map<std::pair<FontFace, unsigned>, Entry> _entries;
};
