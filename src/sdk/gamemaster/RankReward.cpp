#include "sdk/gamemaster/RankReward.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Four sevenths of the pot are shared in proportion to 1/(rank + 1), which favours the podium, and three sevenths in
// proportion to 1/(rank + 23), which is nearly flat. Each share divides by a harmonic sum, estimated as
// ln n + gamma + 1/2n - 1/12n². Precision and order are part of the rule: every device must show the same amounts.
namespace {

constexpr double kEulerGamma = 0.57721;
constexpr double kHarmonicOf23 = 3.7342915534973145;
constexpr std::int64_t kSteepOffset = 1;
constexpr std::int64_t kFlatOffset = 23;

struct HarmonicTerms {
    float log;
    float half;
    float twelfth;
};

HarmonicTerms TermsOf(std::int64_t n) {
    const auto wide = static_cast<double>(n);
    return {.log = std::log(static_cast<float>(n)),
            .half = 1.0f / static_cast<float>(2 * wide),
            .twelfth = 1.0f / static_cast<float>(12 * wide * wide)};
}

float SteepShare(int rank, int paidRanks, int pot) {
    const HarmonicTerms terms = TermsOf(paidRanks + kSteepOffset);
    const float sum = terms.log + static_cast<float>(kEulerGamma) + terms.half - terms.twelfth - 1.0f;
    return 1.0f / static_cast<float>(rank + kSteepOffset) / sum * static_cast<float>(pot) * 0.5714286f;
}

double FlatShare(int rank, int paidRanks, int pot) {
    const HarmonicTerms terms = TermsOf(paidRanks + kFlatOffset);
    const double sum = double{terms.log} + kEulerGamma + double{terms.half} - double{terms.twelfth} - kHarmonicOf23;
    return double{1.0f / static_cast<float>(rank + kFlatOffset)} / sum * pot * 0.4285714328289032;
}

}  // namespace

int RankReward(int rank, int paidRanks, int pot, float multiplier) {
    if (rank < 0 || rank > paidRanks) return 0;

    const auto amount = static_cast<float>(SteepShare(rank, paidRanks, pot) + FlatShare(rank, paidRanks, pot));
    const float tens = std::nearbyint(std::nearbyint(amount * multiplier) / 10.0f);
    if (std::isnan(tens)) return 0;

    constexpr double kMostTens = std::numeric_limits<int>::max() / 10;
    return static_cast<int>(std::clamp<double>(tens, -kMostTens, kMostTens)) * 10;
}
