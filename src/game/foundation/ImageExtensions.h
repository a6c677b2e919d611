/*
 * Darkens an image by giving its object a child that fills it and carries a tinted image of the
 * same shape.
 */
#pragma once

#include "engine/ui/Image.h"

struct ImageExtensions {
    /// A half-clear black copy of the image, laid over it.
    static Image& CreateMask(const Image& image) {
        GameObject& source = image.GetObject();
        RectTransform& rect = RectTransform::Create(source, source.Name() + "Mask", kFillParent);
        rect.GetObject().SetTag("ImageMask");
        // These values are read once, so a sprite or fill set on the source later does not reach
        // the mask.
        return rect.GetObject().Add<Image>({.sprite = image.Sprite(),
                                            .color = kBlack.WithAlpha(0.5f),
                                            .keepAspect = image.KeepsAspect(),
                                            .border = image.Border(),
                                            .fill = image.GetFill()});
    }
};
