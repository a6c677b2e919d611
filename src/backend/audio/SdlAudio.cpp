/*
 * Plays sounds through SDL_mixer. Play renders a clip into a stereo buffer with its speed, pan and
 * volume worked in, then gives that buffer to a channel. A voice and its channel share one index,
 * and the voice owns the memory that the channel reads. Limit runs on the finished mix. When no
 * device opens, _open stays false and the calls do nothing.
 */
#include "backend/audio/SdlAudio.h"

#include <cmath>
#include <span>

#include "engine/assets/SoundClip.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {

// Smaller buffers would shorten the delay before a sound is heard but leave less time to mix each
// one.
constexpr int kBufferFrames = 1024;
constexpr int kFadeOutMilliseconds = 25;  // Cutting a sound dead would click.

/// The mixer has no pitch, so each playing gets samples of its own.
std::vector<float> Render(const SoundClip& clip, const SoundSettings& settings) {
    // A centred sound keeps full gain on both sides; a pan of 0.5 gives 0.5 left and 1 right.
    // Dividing by 32768 brings samples into the range of -1 to 1.
    const Vec2 gain = Vec2(Clamp01(1 - settings.pan), Clamp01(1 + settings.pan)) * Clamp01(settings.volume) / 32768.0f;
    std::vector<float> samples;
    // Stops while a next sample exists to blend with, so a clip of one sample renders nothing. At
    // speed 1.5 the second place is midway between samples 1 and 2. The speed must be above zero
    // for the loop to end.
    for (double place = 0; place + 1 < clip.samples.size(); place += settings.Speed()) {
        const auto index = static_cast<std::size_t>(place);
        const float sample = Lerp<float>(clip.samples[index], clip.samples[index + 1], place - index);
        samples.insert(samples.end(), {sample * gain.x, sample * gain.y});
    }
    return samples;
}

/// Bends the peaks of sounds that pile up, so that their sum never clips.
void Limit(void* /*user*/, Uint8* bytes, int count) {
    constexpr float kKnee = 0.7f;
    constexpr float kHeadroom = 0.28f;
    for (float& sample : std::span(reinterpret_cast<float*>(bytes), count / sizeof(float))) {
        const float excess = std::abs(sample) - kKnee;
        // Above the knee the curve flattens towards 0.98: a sample of 0.98 has an excess of 0.28
        // and comes out as 0.84.
        if (excess > 0) sample = std::copysign(kKnee + kHeadroom * excess / (excess + kHeadroom), sample);
    }
}

}  // namespace

SdlAudio::SdlAudio() {
    // The final 0 allows no change of format, so Limit can rely on stereo floats.
    _open = _subsystem.IsRunning() &&
            Mix_OpenAudioDevice(SoundClip::kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0;
    if (!_open) {
        Log::Info(std::string("Playing without sound: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kVoices);
    Mix_SetPostMix(Limit, nullptr);
}

SdlAudio::~SdlAudio() {
    // Runs before the members are destroyed, so mixing has ended when the voices' samples are
    // freed.
    if (_open) Mix_CloseAudio();
}

VoiceId SdlAudio::Play(const SoundClip& clip, const SoundSettings& settings) {
    if (!_open) return {};
    const int channel = ChooseChannel();
    // Must come before the voice is overwritten, since the mixer may still be reading its samples.
    Mix_HaltChannel(channel);

    Voice& voice = _voices[channel];
    // Ids start at 1, which keeps them apart from the empty id of an unused voice.
    voice = {.id = VoiceId{++_voicesPlayed}, .loops = settings.loop, .samples = Render(clip, settings)};
    // The chunk borrows the vector's memory, so it is filled in after the samples are in place.
    voice.chunk = {.abuf = reinterpret_cast<Uint8*>(voice.samples.data()),
                   .alen = static_cast<Uint32>(voice.samples.size() * sizeof(float)),
                   .volume = MIX_MAX_VOLUME};
    if (!voice.samples.empty()) Mix_PlayChannel(channel, &voice.chunk, settings.loop ? -1 : 0);
    return voice.id;
}

void SdlAudio::Stop(VoiceId voice) {
    // A voice that has been replaced is no longer found by its old id, so its successor plays on.
    const auto found = std::ranges::find(_voices, voice, &Voice::id);
    if (_open && found != _voices.end()) Mix_FadeOutChannel(found - _voices.begin(), kFadeOutMilliseconds);
}

int SdlAudio::ChooseChannel() const {
    if (const int idle = Mix_GroupAvailable(-1); idle >= 0) return idle;
    // False sorts before true, then the lower id wins: of (true, 3), (false, 7) and (false, 9),
    // voice 7 goes. A loop is taken only when all voices loop.
    const auto worth = [](const Voice& voice) { return std::pair(voice.loops, voice.id); };
    return static_cast<int>(std::ranges::min_element(_voices, {}, worth) - _voices.begin());
}
