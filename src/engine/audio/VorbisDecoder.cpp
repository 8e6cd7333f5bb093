/*
 * Decodes Ogg Vorbis held in memory into 16-bit samples through vorbisfile, whose read, seek and
 * tell callbacks move a view along the bytes. A reader checks the channel count and length when it
 * opens, then serves any range, seeking when the range does not continue the last one. Whole
 * decoding reads everything first and then lays the folded head over the start. Failures surface
 * as exceptions.
 */
#include "engine/audio/VorbisDecoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::size_t kChunkSamples = 4096;
constexpr std::size_t kMostSurplusFrames = 8192;

std::size_t ReadFromMemory(void* target, std::size_t size, std::size_t count, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    // Copies whole items, as `fread` does, so the end of the file shows as a short count or zero.
    const std::size_t copied = rest.copy(static_cast<char*>(target), std::min(count, rest.size() / size) * size);
    rest.remove_prefix(copied);
    return copied / size;
}

/// Cross-fades `surplus`, the frames past the end of a loop, over `head`, its start.
void FoldSurplus(std::span<std::int16_t> head, std::span<const std::int16_t> surplus) {
    for (std::size_t i = 0; i < head.size(); ++i) {
        // At the first sample the surplus counts fully, so the jump from the last frame back to
        // the first continues the same waveform. The blend then moves to the head: of 8000
        // samples, number 2000 is three quarters surplus.
        const float blend = static_cast<float>(i) / static_cast<float>(head.size());
        head[i] = static_cast<std::int16_t>(std::lerp(surplus[i], head[i], blend));
    }
}

long ReadChunk(OggVorbis_File& stream, std::span<std::int16_t> chunk) {
    // Asks for signed 16-bit samples in the machine's own byte order. One call may give far less
    // than the chunk holds, and 0 means the end of the stream.
    const long bytes = ov_read(&stream, reinterpret_cast<char*>(chunk.data()), static_cast<int>(chunk.size_bytes()),
                               std::endian::native == std::endian::big, sizeof(chunk[0]), 1, nullptr);
    if (bytes < 0) throw Error("the sound is damaged");
    return bytes / static_cast<long>(sizeof(chunk[0]));
}

}

std::vector<std::int16_t> DecodeVorbis(std::string_view file, int channels, int frames) {
    VorbisReader reader(file, channels, frames);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    reader.Read(0, samples);
    // Has to follow the full read, which would otherwise overwrite the folded start with the plain
    // one.
    std::ranges::copy(reader.FoldedHead(), samples.begin());
    return samples;
}

VorbisReader::VorbisReader(std::string_view file, int channels, int frames)
    : _file(file), _rest(file), _channels(channels), _frames(frames) {
    const ov_callbacks callbacks{
        [](void* target, std::size_t size, std::size_t count, void* source) {
            return ReadFromMemory(target, size, count, &static_cast<VorbisReader*>(source)->_rest);
        },
        [](void* source, ogg_int64_t offset, int whence) {
            auto& reader = *static_cast<VorbisReader*>(source);
            const auto size = static_cast<ogg_int64_t>(reader._file.size());
            // What is left is the tail of the file, so its length gives the position: 400 bytes
            // left of 1000 means 600.
            const auto current = size - static_cast<ogg_int64_t>(reader._rest.size());
            const ogg_int64_t position = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? current : size);
            // The very end is a valid place, since vorbisfile seeks there to learn the length.
            if (position < 0 || position > size) return -1;
            reader._rest = reader._file.substr(static_cast<std::size_t>(position));
            return 0;
        },
        nullptr,
        [](void* source) {
            const auto& reader = *static_cast<VorbisReader*>(source);
            return static_cast<long>(reader._file.size() - reader._rest.size());
        }};
    if (ov_open_callbacks(this, &_stream, nullptr, 0, callbacks) != 0) throw Error("not an Ogg Vorbis file");
    const auto fail = [this](const char* why) {
        // The destructor does not run when a constructor throws, so the opened stream is released
        // here.
        ov_clear(&_stream);
        throw Error("{}", why);
    };
    if (ov_info(&_stream, -1)->channels != channels) fail("wrong number of channels");
    _total = ov_pcm_total(&_stream, -1);
    if (_total < _frames) fail("the sound is cut short");
    if (_total > _frames + static_cast<std::int64_t>(kMostSurplusFrames)) fail("the sound is longer than stated");
}

VorbisReader::~VorbisReader() {
    ov_clear(&_stream);
}

void VorbisReader::Read(std::int64_t first, std::span<std::int16_t> out) {
    // Reads that follow on from one another go without a seek.
    if (first != _next && ov_pcm_seek(&_stream, first) != 0) throw Error("the sound is damaged");
    _next = first;
    for (std::span<std::int16_t> rest = out; !rest.empty();) {
        const long count = ReadChunk(_stream, rest.first(std::min(rest.size(), kChunkSamples)));
        // An end of stream before `out` is full is an error; without this check the loop would not
        // finish.
        if (count == 0) throw Error("the sound is cut short");
        rest = rest.subspan(static_cast<std::size_t>(count));
    }
    _next += static_cast<std::int64_t>(out.size()) / _channels;
}

std::vector<std::int16_t> VorbisReader::FoldedHead() {
    // The surplus may outlast a very short loop, so the fold stops at the loop's own length. With
    // 52000 frames in the file and 48000 stated, 4000 are folded.
    const std::int64_t frames = std::min(_total - _frames, _frames);
    std::vector<std::int16_t> head(static_cast<std::size_t>(frames * _channels));
    std::vector<std::int16_t> surplus(head.size());
    if (frames == 0) return head;
    Read(0, head);
    Read(_frames, surplus);
    FoldSurplus(head, surplus);
    return head;
}

}
