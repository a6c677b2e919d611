/*
 * Copies the distance field of each different glyph in a layout into one square texture and notes
 * where it lies. Glyphs without a field are left out.
 */
#include "engine/visuals/GlyphSheet.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/ui/paint/ShelfPacker.h"
#include "engine/ui/text/GlyphFields.h"

GlyphSheet::GlyphSheet(FontFace face, const TextLayout& layout) {
    std::map<unsigned, const Texture*> fields;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (const auto& field = GlyphFields::Current().Find(face, glyph.index).field) fields[glyph.index] = field.get();
    }
    // Doubles the side until all fields fit. Each try packs from the start and overwrites the
    // places that a failed one noted.
    for (int side = 128; !Gather(fields, side);) side *= 2;
}

bool GlyphSheet::Gather(const std::map<unsigned, const Texture*>& fields, int side) {
    ShelfPacker packer(side);
    std::vector sheet(side * side, Rgba8{.a = 0});
    for (const auto& [index, field] : fields) {
        const glm::ivec2 size(field->Width(), field->Height());
        const auto corner = packer.Reserve(size);
        if (!corner) return false;

        const std::vector<Rgba8> pixels = field->ReadPixels();
        for (int row = 0; row < size.y; ++row) {
            std::copy_n(&pixels[row * size.x], size.x, &sheet[(corner->y + row) * side + corner->x]);
        }
        // Half a texel inside the edges, so that filtering does not mix in a neighbour: a field 32
        // wide at x 0 of a 128 sheet spans 0.5/128 to 31.5/128.
        _uvs[index] = {(Vec2(*corner) + 0.5f) / Vec2(side), (Vec2(*corner + size) - 0.5f) / Vec2(side)};
    }
    _texture = std::make_shared<Texture>(side, side, std::move(sheet));
    return true;
}
