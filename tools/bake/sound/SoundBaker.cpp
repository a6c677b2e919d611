/*
 * Layers add up in one float buffer of no fixed level, echo and loop reshape it, and only then is
 * it scaled by its peak and cut to 16 bits.
 */
#include "bake/sound/SoundBaker.h"

#include <algorithm>
#include <cmath>

#include "bake/recipe/RecipeNode.h"
#include "bake/sound/Voice.h"

namespace {

constexpr float kFaintestEcho = 0.01f;

void AddEcho(std::vector<float>& mix, const RecipeNode& echo) {
    const std::vector<RecipeNode> numbers = echo.Items(2, 2);
    const auto delay = static_cast<std::size_t>(numbers[0].Number({0.005f, 1.0f}) * SoundClip::kSampleRate);
    const float strength = numbers[1].Number({0.01f, 0.8f});
    // Counts the repeats above the faintest: a strength of 0.5 gives 6, the last at about 0.016.
    const auto echoes = static_cast<std::size_t>(std::log(kFaintestEcho) / std::log(strength));
    mix.resize(mix.size() + delay * echoes);
    // Runs forwards over sums already made, so one pass feeds each echo into the next.
    for (std::size_t i = delay; i < mix.size(); ++i) mix[i] += mix[i - delay] * strength;
}

/// Fades the last quarter into the first, so that the end runs on into the beginning.
void CloseLoop(std::vector<float>& mix) {
    const std::size_t overlap = mix.size() / 4;
    const std::size_t length = mix.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / overlap;
        // The squares of both factors sum to 1, which keeps the loudness even. At i = 0 only
        // mix[length] is left, the sample that followed the new end.
        mix[i] = mix[i] * std::sqrt(share) + mix[length + i] * std::sqrt(1.0f - share);
    }
    mix.resize(length);
}

}  // namespace

SoundClip SoundBaker::Bake(const nlohmann::json& recipe) {
    const RecipeNode root(recipe);
    root.AllowOnly({"layers", "volume", "echo", "loop"});

    std::vector<float> mix;
    unsigned seed = 0;
    for (const RecipeNode& layer : root["layers"].Items()) Voice(layer, ++seed).MixInto(mix);
    if (const auto echo = root.Find("echo")) AddEcho(mix, *echo);
    if (root.BoolOr("loop", false)) CloseLoop(mix);

    const float peak = std::max(std::ranges::max(mix), -std::ranges::min(mix));
    if (peak == 0.0f) root["layers"].Fail("the sound is silent");
    // A volume of 0.5 puts the peak near 16383.
    const float gain = root.NumberOr("volume", 0.5f, kShareRange) * 32767.0f / peak;
    SoundClip clip;
    for (const float sample : mix) clip.samples.push_back(static_cast<std::int16_t>(sample * gain));
    return clip;
}
