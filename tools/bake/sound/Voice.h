#pragma once

#include <span>
#include <vector>

class RecipeNode;

/// One layer of a sound recipe: a wave that glides, swells and dies away, played once or as a run of notes.
class Voice {
public:
    /// `seed` makes each layer's noise its own, and the same in every bake.
    Voice(const RecipeNode& layer, unsigned seed);

    /// Adds the layer to `mix`, which grows as needed.
    void MixInto(std::vector<float>& mix) const;

private:
    enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

    /// Frequencies in hertz, passed through evenly over the length of a note; empty where the key is absent.
    using Glide = std::vector<float>;

    static Wave ReadWave(const RecipeNode& node);

    void PlayNote(std::span<float> out, float transposition) const;
    float Tone(double cycles, float frequency, float progress) const;
    float Envelope(float time) const;

    Wave _wave;
    Glide _pitch;
    Glide _lowPass;
    Glide _bandPass;
    std::vector<float> _notes;  ///< Each as a multiple of the first pitch.
    float _start;               ///< Seconds, as are the next three.
    float _length;
    float _attack;
    float _step;
    float _decay;
    float _gain;
    float _resonance;
    float _vibratoRate = 0.0f;
    float _vibratoDepth = 0.0f;  ///< Semitones.
    unsigned _seed;
};
