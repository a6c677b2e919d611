#pragma once

#include "engine/ui/Shape.h"

/// The pointed tail of a speech bubble, drawn over the bubble's top or bottom outline. It shares its rectangle.
class SpeechTail : public Graphic {
public:
    struct Setup {
        Vec2 tip{0};  ///< From the bubble's centre.
        ShapeStyle bubble;
    };

    explicit SpeechTail(const Setup& setup) : Graphic(kWhite, false), _setup(setup) {}

    void Paint(UiPainter& painter, const Rect& rect) const override;

private:
    Setup _setup;
};
