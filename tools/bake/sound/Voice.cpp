/*
 * Renders one layer of a sound recipe into a buffer of samples. The constructor reads the recipe
 * once into plain fields; MixInto then places the notes and has PlayNote add each to the mix. A
 * wave or noise passes through the low-pass, the band-pass, the envelope and the gain, in that
 * order. Phase, filters and noise generator live inside PlayNote, so every note starts afresh.
 */
#include "bake/sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "bake/recipe/RecipeNode.h"
#include "engine/assets/SoundClip.h"
#include "engine/core/Math.h"

namespace {

constexpr float kRate = SoundClip::kSampleRate;
constexpr float kHighestFrequency = 16000.0f;
constexpr float kRelease = 0.008f;  ///< Seconds; a note cut off at once would click.
constexpr NumberRange kSecondsRange{0.0f, 20.0f};

/// Hertz, or a note such as "C5" or "F#4".
float ReadFrequency(const RecipeNode& node) {
    if (!node.IsText()) return node.Number({20.0f, kHighestFrequency});
    const std::string name = node.Text();
    // The position in this string is the number of semitones above C: C is 0, E 4, F 5, B 11. An
    // empty name looks up its terminator, which is not found.
    const std::size_t letter = std::string_view("C D EF G A B").find(name[0]);
    const bool isSharp = name.size() == 3 && name[1] == '#';
    if (name.size() != 2u + isSharp || name[0] == ' ' || letter == name.npos || name.back() < '1' ||
        name.back() > '8') {
        node.Fail("expected hertz, or a note such as \"C5\" or \"F#4\"");
    }
    // F#4 gives 0 + 5 + 1 - 9 = -3, about 370 Hz; C5 gives 12 + 0 - 9 = 3, about 523 Hz.
    const int semitonesFromA4 = (name.back() - '4') * 12 + static_cast<int>(letter) + isSharp - 9;
    return 440.0f * std::exp2(semitonesFromA4 / 12.0f);
}

std::vector<float> ReadFrequencies(const RecipeNode& layer, const char* key) {
    if (!layer.Has(key)) return {};
    if (!layer[key].IsList()) return {ReadFrequency(layer[key])};
    std::vector<float> frequencies;
    for (const RecipeNode& item : layer[key].Items()) frequencies.push_back(ReadFrequency(item));
    return frequencies;
}

/// Even steps of pitch, not of hertz, are what the ear hears as a straight glide.
float FrequencyAt(const std::vector<float>& glide, float progress) {
    // The glide must not be empty. With {200, 400, 800} and progress 0.75, place is 1.5, so the
    // result is 400 times the root of 2, about 566 Hz.
    const float place = progress * (glide.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    return glide[from] * std::pow(glide[std::min(from + 1, glide.size() - 1)] / glide[from], place - from);
}

float Sine(double cycles) {
    // Whole cycles are dropped while still in double, as a float would lose the fraction late in a
    // long note.
    return std::sin(2.0f * kPi * static_cast<float>(cycles - std::floor(cycles)));
}

/// A state-variable filter, which stays stable while its frequency sweeps.
class SweptFilter {
public:
    struct Output {
        float low;
        float band;
    };

    Output Run(float input, float frequency, float resonance) {
        // The tangent grows without bound towards half of kRate, so the frequency has to stay
        // below that.
        const float gain = std::tan(kPi * frequency / kRate);
        const float band = (_band + gain * (input - _low)) / (1.0f + gain * (gain + 1.0f / resonance));
        const float low = _low + gain * band;
        // The members carry the integrators' state to the next sample, not the last output.
        _band = 2.0f * band - _band;
        _low = 2.0f * low - _low;
        return {low, band};
    }

private:
    float _band = 0.0f;
    float _low = 0.0f;
};

}  // namespace

Voice::Voice(const RecipeNode& layer, unsigned seed) : _seed(seed) {
    layer.AllowOnly({"wave", "pitch", "notes", "step", "start", "length", "attack", "decay", "gain", "lowpass",
                     "bandpass", "resonance", "vibrato"});
    _wave = layer.Has("wave") ? ReadWave(layer["wave"]) : Wave::Sine;
    _start = layer.NumberOr("start", 0.0f, kSecondsRange);
    _length = layer["length"].Number({0.002f, kSecondsRange.high});
    // Needs _length first. An attack as long as the note is allowed, since Envelope then never
    // reaches its division by _length - _attack.
    _attack = layer.NumberOr("attack", 0.002f, {0.0002f, _length});
    _step = layer.NumberOr("step", 0.09f, {0.0f, 2.0f});
    _decay = layer.NumberOr("decay", 3.0f, {0.0f, 20.0f});
    _gain = layer.NumberOr("gain", 1.0f, kPositiveRange);
    _resonance = layer.NumberOr("resonance", 0.8f, {0.3f, 30.0f});
    _lowPass = ReadFrequencies(layer, "lowpass");
    _bandPass = ReadFrequencies(layer, "bandpass");
    if (const auto vibrato = layer.Find("vibrato")) {
        _vibratoRate = vibrato->Items(2, 2)[0].Number(kLengthRange);
        _vibratoDepth = vibrato->Items(2, 2)[1].Number({0.0f, 24.0f});
    }

    _pitch = ReadFrequencies(layer, "pitch");
    _notes = ReadFrequencies(layer, "notes");
    if (_pitch.empty() && _notes.empty() && _wave != Wave::Noise) layer.Fail("\"pitch\" or \"notes\" is missing");
    // Notes without a pitch still sound as written: 880 becomes a ratio of 2 to this 440, and
    // PlayNote multiplies it back.
    if (_pitch.empty()) _pitch = {440.0f};
    if (_notes.empty()) _notes = {_pitch.front()};
    for (float& note : _notes) note /= _pitch.front();
}

void Voice::MixInto(std::vector<float>& mix) const {
    const auto length = static_cast<std::size_t>(_length * kRate);
    for (std::size_t i = 0; i < _notes.size(); ++i) {
        const auto first = static_cast<std::size_t>((_start + _step * i) * kRate);
        // Must come before the span is taken, since growing may move the samples. Notes longer
        // than the step overlap and add up.
        mix.resize(std::max(mix.size(), first + length));
        PlayNote({&mix[first], length}, _notes[i]);
    }
}

Voice::Wave Voice::ReadWave(const RecipeNode& node) {
    // In the order of Wave, since the position found is cast to it.
    constexpr std::string_view kNames[] = {"sine", "triangle", "square", "saw", "bell", "noise"};
    const auto found = std::ranges::find(kNames, node.Text());
    if (found == std::end(kNames)) node.Fail("expected sine, triangle, square, saw, bell or noise");
    return static_cast<Wave>(found - kNames);
}

void Voice::PlayNote(std::span<float> out, float transposition) const {
    std::mt19937 noise(_seed);
    SweptFilter lowPass;
    SweptFilter bandPass;
    double cycles = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float time = i / kRate;
        const float progress = time / _length;
        const float wobble = std::exp2(Sine(time * _vibratoRate) * _vibratoDepth / 12.0f);
        const float frequency = FrequencyAt(_pitch, progress) * transposition * wobble;
        // Summing the phase keeps the wave unbroken while the frequency moves; time * frequency
        // would jump.
        cycles += frequency / kRate;

        float sample = _wave == Wave::Noise ? noise() / 2147483648.0f - 1.0f : Tone(cycles, frequency, progress);
        // Filter glides stay in hertz as written and do not follow the note's transposition.
        if (!_lowPass.empty()) sample = lowPass.Run(sample, FrequencyAt(_lowPass, progress), _resonance).low;
        if (!_bandPass.empty()) sample = bandPass.Run(sample, FrequencyAt(_bandPass, progress), _resonance).band;
        out[i] += sample * Envelope(time) * _gain;
    }
}

// Waves are sums of sines that stop short of the highest frequency, so nothing folds back as a harsh whistle.
float Voice::Tone(double cycles, float frequency, float progress) const {
    const auto partial = [&](float ratio) {
        return frequency * ratio < kHighestFrequency ? Sine(cycles * ratio) : 0.0f;
    };
    if (_wave == Wave::Sine) return partial(1.0f);
    if (_wave == Wave::Bell) {
        const float ring = std::exp(-5.0f * progress);
        return partial(1.0f) + ring * (0.35f * partial(2.0f) + ring * (0.25f * partial(4.02f) + 0.1f * partial(5.4f)));
    }
    float sum = 0.0f;
    for (int harmonic = 1; harmonic <= 24; harmonic += _wave == Wave::Saw ? 1 : 2) {
        // Signs alternate over the odd harmonics; with the division below, the weights are 1,
        // -1/9, 1/25 and so on.
        const float triangleWeight = (harmonic % 4 == 1 ? 1.0f : -1.0f) / harmonic;
        sum += partial(harmonic) / harmonic * (_wave == Wave::Triangle ? triangleWeight : 1.0f);
    }
    return sum;
}

float Voice::Envelope(float time) const {
    if (time < _attack) return glm::smoothstep(0.0f, _attack, time);
    const float left = _length - time;
    // A decay of 0 holds the level until the release; 3 leaves an eighth of it halfway between
    // attack and end.
    return std::pow(Clamp01(left / (_length - _attack)), _decay) * Clamp01(left / kRelease);
}
