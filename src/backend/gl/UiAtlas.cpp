/*
 * Gathers the textures of a UI draw list into one GL texture, so that the list can be drawn from a
 * single binding. Adopt admits each texture through AdmitAll and Admit, which shrink, place and
 * upload what is new or changed, then rewrites the vertices' coordinates to match. Entries are
 * kept between frames by texture, halvings and greyness. When room runs out, the atlas is emptied
 * and refilled, with _squeeze halving the pictures further as needed.
 */
#include "backend/gl/UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/Texture.h"

namespace {

constexpr int kLargestEntry = 1024;
constexpr int kMostHalvings = 12;

glm::ivec2 SizeAfter(const Texture& texture, int halvings) {
    // A side never reaches zero: 100x3 after two halvings is 25x1.
    return glm::max(glm::ivec2(texture.Width(), texture.Height()) >> halvings, 1);
}

/// Leaves between 0.9 and 1.8 texels to a pixel, which bilinear filtering shows well.
int HalvingsFor(const UiDrawList::TextureUse& use) {
    int halvings = 0;
    const auto tooLarge = [&] {
        const glm::ivec2 size = SizeAfter(*use.texture, halvings);
        // Each halving doubles the pixels per texel: 0.2 becomes 0.4, then 0.8, and stops at two
        // halvings. A side of 2000 needs one whatever its scale.
        return std::max(size.x, size.y) > kLargestEntry || std::ldexp(use.pixelsPerTexel, halvings) < 0.55f;
    };
    while (halvings < kMostHalvings && tooLarge()) ++halvings;
    return halvings;
}

/// Whether the list's textures, unsqueezed, would leave the packer plenty of slack.
bool FitsEasily(const UiDrawList& list, int side) {
    std::set<std::tuple<const Texture*, int, bool>> counted;
    int64_t texels = 0;
    for (const UiDrawList::TextureUse& use : list.textures) {
        const int halvings = HalvingsFor(use);
        const glm::ivec2 size = SizeAfter(*use.texture, halvings);
        // A picture used several times at the same size and greyness takes up room once, so it
        // counts once.
        if (counted.emplace(use.texture.get(), halvings, use.grey).second) texels += size.x * size.y;
    }
    // Half the area: a side of 2048 allows 2097152 texels. The margin makes it less likely that
    // lifting the squeeze leads straight back to a full atlas.
    return texels <= side * side / 2;
}

/// Averages the texture down to `size`, with its colours multiplied by their alpha.
std::vector<Rgba8> Shrunk(const Texture& texture, glm::ivec2 size, bool grey) {
    const std::vector<Rgba8> source = texture.ReadPixels();
    const glm::ivec2 full(texture.Width(), texture.Height());
    std::vector<Rgba8> pixels;
    pixels.reserve(static_cast<size_t>(size.x) * size.y);
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            // The boxes cover the source without gaps or overlaps: from 5 columns to 2, they are 0
            // to 1 and 2 to 4. The size must not exceed the source's, or a box could be empty.
            const glm::ivec2 from = glm::ivec2(column, row) * full / size;
            const glm::ivec2 to = glm::ivec2(column + 1, row + 1) * full / size;
            Vec4 sum(0);
            for (int y = from.y; y < to.y; ++y) {
                for (int x = from.x; x < to.x; ++x) {
                    const Rgba8 texel = source[y * full.x + x];
                    const Vec3 rgb = Vec3(texel.r, texel.g, texel.b) * (1.0f / 255);
                    // Weighting by alpha keeps clear texels from tinting the average and leaves
                    // the colour premultiplied.
                    sum += Vec4(grey ? Greyed(rgb) : rgb, 1) * static_cast<float>(texel.a);
                }
            }
            // One opaque white and one clear texel sum to 255 in each channel; divided by 255
            // times 2, that is 0.5 throughout.
            sum /= 255.0f * static_cast<float>((to.x - from.x) * (to.y - from.y));
            pixels.push_back(Rgba8::From(sum.r, sum.g, sum.b, sum.a));
        }
    }
    return pixels;
}

}  // namespace

UiAtlas::UiAtlas(int side) : _side(side), _packer(side) {
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Overwrites the list's coordinates in place, so a list must pass through just once.
void UiAtlas::Adopt(UiDrawList& list) {
    // Admit uploads into the bound texture, so this has to come before admitting.
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    if (_squeeze > 0 && FitsEasily(list, _side)) _squeeze = 0;
    // A full atlas starts afresh with what this frame shows, and if that is not enough, with smaller pictures.
    for (int attempt = 0; !AdmitAll(list) && attempt <= kMostHalvings; ++attempt) {
        // Entries and packer are emptied together, as the entries hold corners that the packer
        // gave out. The first retry has a squeeze of 0 and gains room only by dropping old
        // pictures; the next ones halve once, twice and so on.
        _entries.clear();
        _packer.Clear();
        _squeeze = attempt;
    }

    for (size_t i = 0; i < _admitted.size(); ++i) {
        const UiDrawList::TextureUse& use = list.textures[i];
        // With a corner at 100, a size of 64 and a side of 1024, coordinates 0 and 1 become
        // 100.5/1024 and 163.5/1024.
        const Vec2 corner(_admitted[i]->corner);
        const Vec2 size(_admitted[i]->size);
        for (UiVertex& vertex : std::span(list.vertices).subspan(use.firstVertex, use.vertexCount)) {
            // Half a texel away from its neighbours.
            vertex.uv = (corner + 0.5f + vertex.uv * (size - 1.0f)) / Vec2(_side);
        }
    }
}

bool UiAtlas::AdmitAll(const UiDrawList& list) {
    _admitted.clear();
    for (const UiDrawList::TextureUse& use : list.textures) {
        const Entry* entry = Admit(use);
        if (!entry) return false;
        // Kept in the list's order, so that Adopt can match entries to uses by index. The pointers
        // lead into _entries, which must not move them as it grows.
        _admitted.push_back(entry);
    }
    return true;
}

const UiAtlas::Entry* UiAtlas::Admit(const UiDrawList::TextureUse& use) {
    const Texture& texture = *use.texture;
    // Distance fields keep their full size even under a squeeze, since averaging weighted by alpha
    // would distort the distances.
    const int halvings = use.distanceField ? 0 : HalvingsFor(use) + _squeeze;
    const glm::ivec2 size = SizeAfter(texture, halvings);
    Entry& entry = _entries[{&texture, halvings, use.grey}];

    // An entry may be that of a texture which is gone, and whose address has been used again.
    const bool known = !entry.texture.expired();
    // The usual case from frame to frame: the same texture, unedited, costs no upload.
    if (known && entry.revision == texture.Revision()) return &entry;
    // An edited texture of the same size is uploaded over its old place. A new size needs a new
    // place, and the old one stays taken until the packer is cleared.
    if (entry.size != size) {
        const auto corner = _packer.Reserve(size);
        if (!corner) return nullptr;
        entry.corner = *corner;
        entry.size = size;
    }
    entry.texture = use.texture;
    entry.revision = texture.Revision();
    // A distance field goes up just as it is, neither premultiplied nor greyed.
    const std::vector<Rgba8> pixels = use.distanceField ? texture.ReadPixels() : Shrunk(texture, size, use.grey);
    glTexSubImage2D(GL_TEXTURE_2D, 0, entry.corner.x, entry.corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    return &entry;
}
