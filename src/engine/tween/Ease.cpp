/*
 * Maps a share of time to a share of the way, by handing the fraction to the matching tweeny curve
 * or to the local `Flash`.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <cstdint>
#include <numbers>

// Needs <cstdint> before it.
#include <tweeny/easing.h>

namespace {

// The cosine falls to 0 at a third of the time, where the result first reaches 1, and is negative
// from there to the end. At 2/3 the result is 1 + 1/27, about 1.04; the shrinking cube then brings
// it back to 1.
float Flash(float fraction) {
    const float left = 1 - fraction;
    return 1 - left * left * left * std::cos(1.5f * std::numbers::pi_v<float> * fraction);
}

}  // namespace

float Eased(Ease ease, float fraction) {
    // Both ends bypass the curves, so no rounding in them can shift the first or last value.
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;

    using Curves = tweeny::easing;
    const auto along = [fraction](auto curve) { return curve.run(fraction, 0.0f, 1.0f); };
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return along(Curves::sinusoidalIn);
        case Ease::OutSine: return along(Curves::sinusoidalOut);
        case Ease::InOutSine: return along(Curves::sinusoidalInOut);
        case Ease::InQuad: return along(Curves::quadraticIn);
        case Ease::OutQuad: return along(Curves::quadraticOut);
        case Ease::InOutQuad: return along(Curves::quadraticInOut);
        case Ease::InCubic: return along(Curves::cubicIn);
        case Ease::OutCubic: return along(Curves::cubicOut);
        case Ease::InOutCubic: return along(Curves::cubicInOut);
        case Ease::InExpo: return along(Curves::exponentialIn);
        case Ease::OutExpo: return along(Curves::exponentialOut);
        case Ease::InBack: return along(Curves::backIn);
        case Ease::OutBack: return along(Curves::backOut);
        case Ease::OutElastic: return along(Curves::elasticOut);
        case Ease::OutBounce: return along(Curves::bounceOut);
        case Ease::Flash: return Flash(fraction);
    }
    return fraction;
}
