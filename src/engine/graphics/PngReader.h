#pragma once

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

    /// The bytes must outlive the reader.
    explicit PngReader(std::string_view bytes);
    PngReader(const PngReader&) = delete;

    int width() const;
    int height() const;

    /// Fills a bitmap of the file's width with the next rows.
    void Read(Bitmap& band);

private:
    /// Apart from the reader, so that it also ends when the reader's constructor throws.
    struct Decoder {
        ~Decoder();

        png_struct_def* png = nullptr;
        png_info_def* info = nullptr;
    };

    std::string_view _unread;
    Decoder _decoder;
};

}
