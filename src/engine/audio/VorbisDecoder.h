#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Engine {

/// Decodes an Ogg Vorbis file to `frames` interleaved frames; throws when it is damaged or of another shape.
///
/// Lossy coding smears both ends of a file, which would click in a loop. So a loop's file runs on past `frames` into
/// a repeat of its beginning, and the surplus is cross-faded over the start here.
std::vector<std::int16_t> DecodeVorbis(std::string_view file, int channels, int frames);

/// Reads an Ogg Vorbis file in memory from any frame on, exactly as a whole decoding would, so that a long sound needs
/// no more than the part of it being played. The file must outlive the reader.
class VorbisReader {
public:
    /// Throws when the file is damaged, of another shape, or not `frames` long with at most a loop's surplus.
    VorbisReader(std::string_view file, int channels, int frames);
    ~VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    /// The start of the waveform as `DecodeVorbis` answers it, with the surplus folded over it.
    std::vector<std::int16_t> FoldedHead();
    /// Fills `out` with the frames from `first` on, which must lie within the stated length. Throws when damaged.
    void Read(std::int64_t first, std::span<std::int16_t> out);

private:
    std::string_view _file;
    std::string_view _rest;
    OggVorbis_File _stream{};
    int _channels;
    std::int64_t _frames;
    std::int64_t _total = 0;
    std::int64_t _next = 0;  ///< The frame that the next plain read yields.
};

}
