#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "backend/gl/GlObject.h"
#include "engine/ui/paint/ShelfPacker.h"
#include "engine/ui/paint/UiDrawList.h"

/// Gathers the interface's textures in one GL texture, each at about the size it is shown, which spares both
/// texture switches and mip-map filtering.
class UiAtlas {
public:
    explicit UiAtlas(int side);

    /// Binds the atlas, uploads what the list needs and points the list's `uv` at it.
    void Adopt(UiDrawList& list);

private:
    /// A texture, how often it was halved, and whether it was greyed.
    using Key = std::tuple<const Texture*, int, bool>;

    struct Entry {
        std::weak_ptr<const Texture> texture;
        uint32_t revision = 0;
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
    };

    bool AdmitAll(const UiDrawList& list);
    /// Null when there is no room.
    const Entry* Admit(const UiDrawList::TextureUse& use);

    int _side;
    GlTexture _texture;
    ShelfPacker _packer;
    std::map<Key, Entry> _entries;
    std::vector<const Entry*> _admitted;  ///< One for each texture use of the list.
    int _squeeze = 0;                     ///< Extra halvings, while a frame's pictures don't fit otherwise.
};
