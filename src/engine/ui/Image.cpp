#include "engine/ui/Image.h"

#include "engine/assets/Texture.h"
#include "engine/ui/paint/UiPainter.h"

Image::Image(Setup setup)
    : Graphic(setup.color, setup.raycastTarget, setup.fill),
      _sprite(std::move(setup.sprite)),
      _keepAspect(setup.keepAspect),
      _border(setup.border) {}

void Image::Paint(UiPainter& painter, const Rect& rect) const {
    if (rect.IsEmpty()) return;
    if (!_sprite) return painter.DrawRect(rect, kWhite);
    if (_border > 0) return PaintSliced(painter, rect);

    const Vec2 texels(_sprite->Width(), _sprite->Height());
    const Vec2 stretch = rect.Size() / texels;
    const Vec2 size = _keepAspect ? texels * std::min(stretch.x, stretch.y) : rect.Size();
    painter.DrawPicture(_sprite, Rect::Around(rect.Center(), size), {{0, 1}, {1, 0}});
}

void Image::PaintSliced(UiPainter& painter, const Rect& rect) const {
    const Vec2 border = glm::min(Vec2(_border), rect.Size() / 2.0f);
    const Vec2 share = _border / Vec2(_sprite->Width(), _sprite->Height());
    const Vec2 lines[] = {rect.min, rect.min + border, rect.max - border, rect.max};
    const Vec2 uvs[] = {{0, 1}, {share.x, 1 - share.y}, {1 - share.x, share.y}, {1, 0}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            if (!cell(lines).IsEmpty()) painter.DrawPicture(_sprite, cell(lines), cell(uvs));
        }
    }
}
