#pragma once

/// How a motion spreads over its time. "In" starts slowly, "Out" ends slowly.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    Flash,  ///< Darts to the end, a little past it and back.
};

/// The share of the way that is done after `fraction` of the time: exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float fraction);
