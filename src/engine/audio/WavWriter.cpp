/*
 * Writes a running stereo mix to a WAV file, replacing the header with one for the new total
 * before it appends each batch of samples. The header has the same length every time, so rewriting
 * it leaves the samples in place.
 */
#include "engine/audio/WavWriter.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr std::uint32_t kChannels = 2;
constexpr std::uint32_t kSampleBytes = 2;
constexpr std::uint32_t kFrameBytes = kChannels * kSampleBytes;
// The bytes that follow the size field, up to the samples: 4 for `WAVE`, 24 for the format chunk
// and 8 for the start of the data chunk.
constexpr std::uint32_t kHeaderBytesAfterSize = 36;
constexpr std::uint32_t kFormatBytes = 16;
constexpr std::uint32_t kIntegerFormat = 1;

std::string LittleEndian(std::uint32_t value, std::uint32_t size) {
    std::string bytes;
    for (std::uint32_t i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Header(std::uint32_t dataBytes) {
    return "RIFF" + LittleEndian(kHeaderBytesAfterSize + dataBytes, 4) + "WAVEfmt " + LittleEndian(kFormatBytes, 4) +
           LittleEndian(kIntegerFormat, 2) + LittleEndian(kChannels, 2) + LittleEndian(kMixRate, 4) +
           LittleEndian(kMixRate * kFrameBytes, 4) + LittleEndian(kFrameBytes, 2) + LittleEndian(8 * kSampleBytes, 2) +
           "data" + LittleEndian(dataBytes, 4);
}

std::string Sample(float value) {
    return LittleEndian(RoundToInt(value * std::numeric_limits<std::int16_t>::max()), kSampleBytes);
}

}

WavWriter::WavWriter(std::filesystem::path path) : _path(std::move(path)), _file(_path, std::ios::binary) {
    // An empty write puts a valid header down at once and throws if the file could not be opened.
    Write({});
}

void WavWriter::Write(std::span<const StereoFrame> frames) {
    _bytes += static_cast<std::uint32_t>(frames.size()) * kFrameBytes;
    _file.seekp(0) << Header(_bytes);
    _file.seekp(0, std::ios::end);
    for (const StereoFrame& frame : frames) _file << Sample(frame.left) << Sample(frame.right);
    if (!_file.flush()) throw Error("Cannot write {}", _path.string());
}

}
