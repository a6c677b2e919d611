/*
 * Draws one textured quad through the painter, sized from a height and the picture's proportions;
 * without a picture it draws nothing.
 */
#include "engine/visuals/WorldSprite.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/visuals/WorldPainter.h"

void WorldSprite::Paint(WorldPainter& painter) const {
    if (!_setup.sprite) return;
    const WorldPainter::Plane plane = painter.PlaneOf(GetTransform().LocalToWorld(), _setup.facesCamera);
    // A 200 by 100 picture at height 1 gets width 2. Multiplying by the float height first keeps
    // integer division out.
    const float width = _setup.height * _setup.sprite->Width() / _setup.sprite->Height();
    painter.DrawQuad(_setup.sprite, {.center = plane.origin,
                                     .right = plane.right * (width / 2),
                                     .up = plane.up * (_setup.height / 2),
                                     .color = _setup.color});
}
