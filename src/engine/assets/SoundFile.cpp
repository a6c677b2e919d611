/*
 * Writes a clip as a fixed header followed by the raw samples, and reads back only that layout.
 * Both ways go through HeaderFor, so a change to the header changes what is written and what is
 * accepted together.
 */
#include "engine/assets/SoundFile.h"

#include <cstring>
#include <stdexcept>

namespace {

struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t sizeOfRest = 0;
    char wave[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t uncompressed = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = SoundClip::kSampleRate;
    std::uint32_t bytesPerSecond = SoundClip::kSampleRate * sizeof(std::int16_t);
    std::uint16_t bytesPerSample = sizeof(std::int16_t);
    std::uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;
};

std::string HeaderFor(std::size_t dataSize) {
    // The first size counts what follows its own field, hence the 8 bytes less: 100 bytes of
    // samples give 136 with a header of 44.
    const WavHeader header{.sizeOfRest = static_cast<std::uint32_t>(sizeof(WavHeader) - 8 + dataSize),
                           .dataSize = static_cast<std::uint32_t>(dataSize)};
    return {reinterpret_cast<const char*>(&header), sizeof header};
}

}  // namespace

std::string SoundFile::Encode(const SoundClip& clip) {
    const std::size_t size = clip.samples.size() * sizeof(std::int16_t);
    return HeaderFor(size).append(reinterpret_cast<const char*>(clip.samples.data()), size);
}

SoundClip SoundFile::Decode(std::string_view bytes) {
    // The length is checked first, as the subtraction would wrap around on a shorter input.
    if (bytes.size() <= sizeof(WavHeader) || !bytes.starts_with(HeaderFor(bytes.size() - sizeof(WavHeader)))) {
        throw std::runtime_error("not a mono 16-bit WAV file");
    }
    bytes.remove_prefix(sizeof(WavHeader));
    SoundClip clip{.samples = std::vector<std::int16_t>(bytes.size() / sizeof(std::int16_t))};
    std::memcpy(clip.samples.data(), bytes.data(), clip.samples.size() * sizeof(std::int16_t));
    return clip;
}
