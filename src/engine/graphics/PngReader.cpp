/*
 * Lets libpng pull the packed bytes from a string view and unpack them one row at a time. The
 * constructor reads the header and chooses the conversions, which fixes the bytes per texel; each
 * `Read` then goes on at the row where the last one stopped. Errors inside libpng leave it as
 * exceptions.
 */
#include "engine/graphics/PngReader.h"

#include <png.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr png_uint_32 kOpaque = 255;

// libpng requires that its error handler does not return; throwing meets that.
[[noreturn]] void Refuse(png_structp /*png*/, png_const_charp reason) {
    throw Error("damaged PNG image: {}", reason);
}

void Supply(png_structp png, png_bytep target, std::size_t count) {
    auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > unread.size()) Refuse(png, "it is cut short");
    // `copy` returns the number of bytes copied, by which the view moves on.
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(target), count));
}

}

PngReader::Decoder::~Decoder() {
    png_destroy_read_struct(&png, &info, nullptr);
}

PngReader::PngReader(std::string_view bytes, Texels texels, Checksums checksums) : _unread(bytes) {
    if (!bytes.starts_with("\x89PNG")) throw Error("not a PNG image");
    auto& [png, info] = _decoder;
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Refuse, [](png_structp, png_const_charp) {});
    info = png_create_info_struct(png);
    // Without a `png`, libpng returns no `info` either, so this one test covers both.
    if (!info) throw std::bad_alloc();
    png_set_read_fn(png, &_unread, Supply);
    png_set_user_limits(png, kLargestSide, kLargestSide);
    if (checksums == Checksums::Skip) {
        png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    }
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) throw Error("an interlaced PNG image cannot be read");

    // Turns palettes into RGB, small greys into whole bytes and transparency entries into alpha.
    // The filler added last is only for pictures that still have no alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    // A palette counts as colour, so a picture with a palette of greys still comes out with four
    // channels.
    if (texels == Texels::GreyKept && (png_get_color_type(png, info) & PNG_COLOR_MASK_COLOR) == 0) {
        _channels = kGreyChannels;
    } else {
        png_set_gray_to_rgb(png);
    }
    png_set_add_alpha(png, kOpaque, PNG_FILLER_AFTER);
}

int PngReader::width() const {
    return static_cast<int>(png_get_image_width(_decoder.png, _decoder.info));
}

int PngReader::height() const {
    return static_cast<int>(png_get_image_height(_decoder.png, _decoder.info));
}

void PngReader::Read(Bitmap& band) {
    if (band.width() != width()) throw Error("rows of {} pixels do not fit a picture {} wide", band.width(), width());
    if (_channels != sizeof(Pixel)) throw Error("the grey texels of a picture do not fit a bitmap");
    Read(std::span(&band.data()->r, sizeof(Pixel) * band.pixels().size()));
}

void PngReader::Read(std::span<std::uint8_t> rows) {
    const std::size_t stride = static_cast<std::size_t>(width()) * static_cast<std::size_t>(_channels);
    if (rows.size() % stride != 0) throw Error("{} bytes are no whole rows of {}", rows.size(), stride);
    // The file begins with the top row but memory with the lowest, so filling goes backwards. With
    // a stride of 12, 24 bytes are filled at 12 first, then at 0.
    for (std::size_t end = rows.size(); end > 0; end -= stride)
        png_read_row(_decoder.png, &rows[end - stride], nullptr);
}

}
