#include "engine/audio/VorbisDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::size_t kChunkSamples = 4096;
constexpr std::size_t kMostSurplusFrames = 8192;

std::size_t ReadFromMemory(void* target, std::size_t size, std::size_t count, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    const std::size_t copied = rest.copy(static_cast<char*>(target), std::min(count, rest.size() / size) * size);
    rest.remove_prefix(copied);
    return copied / size;
}

void FoldSurplus(std::vector<std::int16_t>& samples, std::size_t kept) {
    const std::size_t surplus = std::min(samples.size() - kept, kept);
    for (std::size_t i = 0; i < surplus; ++i) {
        const float blend = static_cast<float>(i) / static_cast<float>(surplus);
        samples[i] = static_cast<std::int16_t>(std::lerp(samples[kept + i], samples[i], blend));
    }
    samples.resize(kept);
}

}

std::vector<std::int16_t> DecodeVorbis(std::string_view file, int channels, int frames) {
    OggVorbis_File stream;
    if (ov_open_callbacks(&file, &stream, nullptr, 0, {ReadFromMemory, nullptr, nullptr, nullptr}) != 0) {
        throw Error("not an Ogg Vorbis file");
    }
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&stream, ov_clear);
    if (ov_info(&stream, -1)->channels != channels) throw Error("wrong number of channels");

    const std::size_t wanted = static_cast<std::size_t>(frames) * channels;
    const std::size_t most = wanted + kMostSurplusFrames * channels;
    std::vector<std::int16_t> samples;
    samples.reserve(most);
    std::array<std::int16_t, kChunkSamples> chunk{};
    while (const long bytes = ov_read(&stream, reinterpret_cast<char*>(chunk.data()), sizeof(chunk),
                                      std::endian::native == std::endian::big, sizeof(chunk[0]), 1, nullptr)) {
        if (bytes < 0) throw Error("the sound is damaged");
        const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(chunk[0]);
        if (samples.size() + count > most) throw Error("the sound is longer than stated");
        samples.insert(samples.end(), chunk.data(), chunk.data() + count);
    }
    if (samples.size() < wanted) throw Error("the sound is cut short");
    FoldSurplus(samples, wanted);
    return samples;
}

}
