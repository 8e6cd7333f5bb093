#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/graphics/Bitmap.h"

struct png_struct_def;
struct png_info_def;

namespace Engine {

/// Decodes a PNG file row by row from the top, so that a large picture never has to be in memory whole. It throws
/// `Error` when it meets damage.
class PngReader {
public:
    static constexpr int kLargestSide = 16384;
    /// Bytes a texel of a grey file whose grey is kept: the grey and the alpha.
    static constexpr int kGreyChannels = 2;

    /// How texels come out: always as `Pixel`s, or those of a grey file as two bytes, the grey and the alpha.
    enum class Texels { Rgba, GreyKept };

    /// Whether the file's own checksums are tested. Those of the packed pixels cost a tenth of decoding them, and a
    /// bundle's files have been tested whole when it opened.
    enum class Checksums { Test, Skip };

    /// The bytes must outlive the reader.
    explicit PngReader(std::string_view bytes, Texels texels = Texels::Rgba, Checksums checksums = Checksums::Test);
    PngReader(std::string&& bytes, Texels texels = Texels::Rgba, Checksums checksums = Checksums::Test) = delete;
    PngReader(const PngReader&) = delete;

    int width() const;
    int height() const;
    /// Bytes a texel: 4, or 2 for a grey file.
    int channels() const { return _channels; }

    /// Fills a bitmap of the file's width with the next rows. Needs four channels.
    void Read(Bitmap& band);
    /// Fills whole rows of `channels()` bytes a texel with the next rows, the lowest first as in a `Bitmap`.
    void Read(std::span<std::uint8_t> rows);

private:
    /// Apart from the reader, so that it also ends when the reader's constructor throws.
    struct Decoder {
        ~Decoder();

        png_struct_def* png = nullptr;
        png_info_def* info = nullptr;
    };

    std::string_view _unread;
    Decoder _decoder;
    int _channels = 4;
};

}
