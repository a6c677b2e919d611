#pragma once

enum class FillMethod {
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial,      ///< Clockwise from the top.
};

/// The part of a graphic that is shown: from `start` to `amount`, both 0 to 1.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    float start = 0;
};
