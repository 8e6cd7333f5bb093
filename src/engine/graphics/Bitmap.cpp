/*
 * Holds pixels in rows from the bottom up and converts them from and to PNG. Reading sizes the
 * picture from the reader's header values and lets the reader fill it; writing hands the rows to
 * stb_image_write from the top down. Pixel access through At goes by IndexOf, which checks the
 * range, and Paste relies on it too.
 */
#include "engine/graphics/Bitmap.h"

#include <stb/stb_image_write.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/PngReader.h"

namespace Engine {

namespace {

constexpr int kChannels = sizeof(Pixel);
constexpr int kLargestSide = PngReader::kLargestSide;

// Clamping comes first, so that the cast cannot wrap: 0.2 gives 51, and 1.5 gives 255.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255.0f));
}

}

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    // Zero is allowed and gives an empty picture. The sides are checked before the pixels are
    // allocated.
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide) {
        throw Error("a picture cannot be {} by {} pixels", width, height);
    }
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

std::pair<int, int> Bitmap::SizeOfPng(std::string_view bytes) {
    const PngReader reader(bytes);
    return {reader.width(), reader.height()};
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    PngReader reader(bytes);
    Bitmap bitmap(reader.width(), reader.height());
    reader.Read(bitmap);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    // Without pixels there would be no front() to take the address of below.
    if (IsEmpty()) throw Error("an empty picture cannot be saved");
    // Trying every filter on every row takes three times as long, for files that are hardly smaller.
    [[maybe_unused]] static const int kFilter = stbi_write_force_png_filter = 1;

    std::string bytes;
    // The encoder hands over its output through this callback, with `target` being the `bytes`
    // passed along with it.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // Grey art is kept as grey and alpha: half the bytes to decode, and to hold as a texture.
    const bool grey = IsGrey();
    // Declared outside the branch because `rows` points into it until the encoder is done.
    std::vector<std::uint8_t> greyTexels;
    if (grey) {
        greyTexels.reserve(2 * _pixels.size());
        for (const Pixel pixel : _pixels) greyTexels.insert(greyTexels.end(), {pixel.r, pixel.a});
    }
    const int channels = grey ? PngReader::kGreyChannels : kChannels;
    const std::uint8_t* rows = grey ? greyTexels.data() : &_pixels.front().r;
    // A file starts at the top row, hence the negative stride.
    const int stride = _width * channels;
    // With 4 by 3 pixels in four channels the stride is 16, so writing starts at byte 32 and steps
    // down through 16 to 0.
    const std::uint8_t* top = rows + static_cast<std::ptrdiff_t>(_height - 1) * stride;
    if (!stbi_write_png_to_func(append, &bytes, _width, _height, channels, top, -stride)) {
        throw Error("a picture could not be encoded");
    }
    return bytes;
}

// Alpha plays no part, and an empty picture counts as grey.
bool Bitmap::IsGrey() const {
    return std::ranges::all_of(_pixels, [](Pixel pixel) { return pixel.r == pixel.g && pixel.g == pixel.b; });
}

void Bitmap::Paste(int x, int y, const Bitmap& part) {
    // Subtracting from the picture's own side avoids the overflow that x + width could have: at x
    // = 7 in a width of 10, a part may be 3 wide.
    if (x < 0 || y < 0 || part._width > _width - x || part._height > _height - y) {
        throw Error("a picture does not fit where it is pasted");
    }
    // A part without pixels has no At(0, row), which would throw.
    if (part.IsEmpty()) return;
    for (int row = 0; row < part._height; ++row) std::copy_n(&part.At(0, row), part._width, &At(x, y + row));
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw Error("no pixel ({}, {}) in a picture of {} by {}", x, y, _width, _height);
    }
    // In a picture 5 wide, pixel (2, 1) has index 7.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
}

}
