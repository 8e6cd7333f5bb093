#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A colour as the screen and textures hold it, with straight alpha.
struct Pixel {
    /// Channels outside [0, 1] are clamped.
    static Pixel From(const Color& color);
    bool operator==(const Pixel&) const = default;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// A picture in memory. Row 0 is the lowest, as on the screen and in textures.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Throws when `bytes` is no whole PNG file.
    static Bitmap FromPng(std::string_view bytes);
    /// The width and the height, without decoding. Throws when `bytes` does not start as a PNG file does.
    static std::pair<int, int> SizeOfPng(std::string_view bytes);
    std::string ToPng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    /// Whether each pixel has as much red as green and blue, which lets a file and a texture keep only two channels.
    bool IsGrey() const;

    /// Throws outside the picture.
    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    std::span<Pixel> pixels() { return _pixels; }
    Pixel* data() { return _pixels.data(); }
    const Pixel* data() const { return _pixels.data(); }

    /// Overwrites the part whose lower left corner is (x, y). Throws when `part` does not fit.
    void Paste(int x, int y, const Bitmap& part);

private:
    std::size_t IndexOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}
