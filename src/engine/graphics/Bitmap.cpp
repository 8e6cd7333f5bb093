#include "engine/graphics/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr int kChannels = sizeof(Pixel);
constexpr int kLargestSide = 16384;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255.0f));
}

const stbi_uc* PngBytes(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) throw Error("not a PNG image");
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

}

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide) {
        throw Error("a picture cannot be {} by {} pixels", width, height);
    }
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

std::pair<int, int> Bitmap::SizeOfPng(std::string_view bytes) {
    int width = 0;
    int height = 0;
    const bool read = stbi_info_from_memory(PngBytes(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr);
    if (!read || std::max(width, height) > kLargestSide) throw Error("damaged PNG image");
    return {width, height};
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    auto [width, height] = SizeOfPng(bytes);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(PngBytes(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr, kChannels),
        &stbi_image_free);
    if (!decoded) throw Error("damaged PNG image");

    Bitmap bitmap(width, height);
    const std::size_t rowSize = static_cast<std::size_t>(width) * kChannels;
    for (int y = 0; y < height; ++y) {
        std::memcpy(&bitmap.At(0, height - 1 - y), decoded.get() + rowSize * static_cast<std::size_t>(y), rowSize);
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    if (IsEmpty()) throw Error("an empty picture cannot be saved");
    // Trying every filter on every row takes three times as long, for files that are hardly smaller.
    [[maybe_unused]] static const int kFilter = stbi_write_force_png_filter = 1;

    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // A file starts at the top row, hence the negative stride.
    if (!stbi_write_png_to_func(append, &bytes, _width, _height, kChannels, &At(0, _height - 1), -_width * kChannels)) {
        throw Error("a picture could not be encoded");
    }
    return bytes;
}

void Bitmap::Paste(int x, int y, const Bitmap& part) {
    if (x < 0 || y < 0 || part._width > _width - x || part._height > _height - y) {
        throw Error("a picture does not fit where it is pasted");
    }
    if (part.IsEmpty()) return;
    for (int row = 0; row < part._height; ++row) std::copy_n(&part.At(0, row), part._width, &At(x, y + row));
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw Error("no pixel ({}, {}) in a picture of {} by {}", x, y, _width, _height);
    }
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
}

}
