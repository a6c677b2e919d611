#pragma once

#include "backend/gl/GlObject.h"
#include "backend/gl/UploadCache.h"

class Texture;

/// A Texture as shaders sample it, with its colours multiplied by their alpha.
class GlPicture {
public:
    enum class Edges { Clamp, Repeat };

    void Upload(const Texture& texture);
    /// Binds it to the active texture unit.
    void Bind(Edges edges) const;

private:
    GlTexture _texture;
};

using TextureCache = UploadCache<Texture, GlPicture>;
