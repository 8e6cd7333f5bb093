/*
 * Turns an SVG text into texels and the measures a sprite or texture needs. `FromSvg` takes use,
 * size, pivot and border from the root element's attributes and has an outside program render the
 * picture, unless the cache holds it. `Outline` and `Padded` work on the finished drawing without
 * changing it: one gives the mesh in world units, the other the picture with a margin for packing.
 */
#include "bake/art/Drawing.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

#include "bake/Baker.h"
#include "bake/Process.h"
#include "engine/core/Log.h"

namespace Bake {

using namespace Engine;

namespace {

constexpr float kSvgUnitsPerWorldUnit = 100.0f;
constexpr float kDefaultResolution = 2.0f;
// Sprites meet a tighter limit in ArtStep, which checks the padded picture: 8 texels on either
// side leave 2032 for the art.
constexpr int kLargestSide = 2048;
/// Texels between the art and its outline, where the filtered edge fades out.
constexpr float kOutlineMargin = 3.0f;

/// The attributes of a file's `<svg>` element.
class RootElement {
public:
    explicit RootElement(std::string_view svg) {
        const std::size_t start = svg.find("<svg");
        if (start == std::string_view::npos) throw Error("expected an <svg> element");
        _tag = svg.substr(start, svg.find('>', start) - start);
    }

    std::optional<std::string> Text(std::string_view name) const {
        const std::size_t at = _tag.find(std::string(name) + "=");
        if (at == std::string_view::npos) return std::nullopt;
        const std::string_view quoted = _tag.substr(at + name.size() + 1);
        if (quoted.empty()) return "";
        // Whatever follows the "=" is taken as the quote, so single and double quotes both work.
        return std::string(quoted.substr(1, quoted.find(quoted.front(), 1) - 1));
    }

    std::vector<float> Numbers(std::string_view name) const {
        std::string text = Text(name).value_or("");
        std::ranges::replace(text, ',', ' ');
        std::istringstream stream(text);
        std::vector<float> numbers;
        for (float number = 0.0f; stream >> number;) numbers.push_back(number);
        // The loop ends at the end of the text or at the first thing that is no number. "10 px"
        // stops at the "p", short of the end, and is refused. A missing attribute gives an empty
        // list without an error.
        if (!stream.eof()) throw Error("{}: expected numbers, not \"{}\"", name, text);
        return numbers;
    }

private:
    // A view into the caller's text, which must outlive this object.
    std::string_view _tag;
};

Drawing::Use UseOf(const RootElement& root) {
    // Looked at first: with "data-texture" present, "data-mesh" and "data-border" have no say in
    // the use.
    if (const auto wrap = root.Text("data-texture")) {
        if (*wrap != "clamp" && *wrap != "repeat") throw Error(R"(data-texture: expected "clamp" or "repeat")");
        return *wrap == "clamp" ? Drawing::Use::ClampedTexture : Drawing::Use::RepeatingTexture;
    }
    const auto mesh = root.Text("data-mesh");
    if (mesh && *mesh != "rect") throw Error(R"(data-mesh: expected "rect")");
    return mesh || root.Text("data-border") ? Drawing::Use::RectangularSprite : Drawing::Use::OutlinedSprite;
}

Vec2 ResolutionOf(const RootElement& root, bool isSprite) {
    const std::vector<float> numbers = root.Numbers("data-resolution");
    // A sprite has a single `pixelsPerUnit` for both axes, so it cannot take two resolutions.
    if (numbers.size() > (isSprite ? 1U : 2U))
        throw Error("data-resolution: expected one number, or two for a texture");
    // With one number, front and back are the same element, which then serves both axes.
    return numbers.empty() ? Vec2(kDefaultResolution) : Vec2(numbers.front(), numbers.back());
}

/// Gives transparent texels the colour of the nearest art, which filtering would otherwise mix with black.
void Bleed(Bitmap& bitmap) {
    // Fainter texels have lost too much of their colour to rounding.
    constexpr std::uint8_t kTrustedAlpha = 24;
    const std::span<Pixel> pixels = bitmap.pixels();
    const auto width = static_cast<std::size_t>(bitmap.width());
    std::vector<char> colored(pixels.size());
    // All texels with a trusted colour start in the queue together, so the fill grows from them in
    // rings, and the first to reach a texel is the nearest, counted in steps along rows and
    // columns. With none to start from, the bitmap stays as it is.
    std::vector<std::size_t> queue;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        colored[i] = static_cast<char>(pixels[i].a >= kTrustedAlpha);
        if (colored[i]) queue.push_back(i);
    }
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t from = queue[next];
        const std::size_t x = from % width;
        // Steps beyond the first and the last row wrap round to indices that are too large.
        for (const std::size_t to :
             {x > 0 ? from - 1 : from, x + 1 < width ? from + 1 : from, from - width, from + width}) {
            // At the left and right edges `to` is `from` itself, which is coloured already and so
            // skipped here.
            if (to >= pixels.size() || colored[to]) continue;
            // Alpha stays, so transparent texels remain invisible and only filtering sees the new
            // colour.
            pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, pixels[to].a};
            colored[to] = 1;
            queue.push_back(to);
        }
    }
}

}

Drawing Drawing::FromSvg(const std::string& svg, const Baker& baker) {
    const RootElement root(svg);
    const std::vector<float> box = root.Numbers("viewBox");
    if (box.size() != 4 || !(box[2] > 0.0f && box[3] > 0.0f))
        throw Error("viewBox: expected x, y, a width and a height");

    Drawing drawing;
    drawing.use = UseOf(root);
    const Vec2 resolution = ResolutionOf(root, drawing.IsSprite());
    // A viewBox 64 wide at the default resolution of 2 gives 128 texels.
    const int width = RoundToInt(box[2] * resolution.x);
    const int height = RoundToInt(box[3] * resolution.y);
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw Error("{} by {} texels: expected 1 to {} a side; change data-resolution", width, height, kLargestSide);
    }
    drawing.pixelsPerUnit = resolution.x * kSvgUnitsPerWorldUnit;
    // Puts the pivot on the SVG's origin, as a fraction of the size. SVG's y runs down and the
    // pivot's up: for "-10 -30 40 40" the origin lies 30 below the top, thus 10 above the bottom,
    // and the pivot is (0.25, 0.25).
    if (box[0] != 0.0f || box[1] != 0.0f) drawing.pivot = {-box[0] / box[2], 1.0f + box[1] / box[3]};
    if (root.Text("data-border")) {
        const std::vector<float> border = root.Numbers("data-border");
        if (border.size() != 4) throw Error("data-border: expected left, bottom, right and top");
        // Given in SVG units and kept in world units: 10 becomes 0.1.
        drawing.border = Vec4(border[0], border[1], border[2], border[3]) / kSvgUnitsPerWorldUnit;
    }

    // Width and height follow from the text, so the text is enough of a key. Changing how they are
    // derived, the default resolution or the program's arguments calls for a higher number after
    // "svg", or old pictures come back.
    drawing.pixels = Bitmap::FromPng(baker.Cached({"svg 1", svg}, [&] {
        return RunProgram({"rsvg-convert", "--width", std::to_string(width), "--height", std::to_string(height)}, svg);
    }));
    return drawing;
}

std::vector<Vec2> Drawing::Outline() const {
    const Vec2 size(pixels.width(), pixels.height());
    std::vector<Vec2> drawn;
    // For other uses the loop never runs, `drawn` stays empty and the outline is the full
    // rectangle.
    for (int y = 0; y < pixels.height() && use == Use::OutlinedSprite; ++y) {
        int left = 0;
        int right = pixels.width();
        while (left < right && pixels.At(left, y).a == 0) ++left;
        while (left < right && pixels.At(right - 1, y).a == 0) --right;
        // Only the ends of a row matter, as the outline has no dents. `right` is exclusive: with
        // texels 2 to 5 drawn, the corners lie at 2 and 6.
        if (left < right)
            drawn.insert(drawn.end(), {Vec2(left, y), Vec2(right, y), Vec2(left, y + 1), Vec2(right, y + 1)});
    }

    std::vector<Vec2> outline{Vec2(0.0f), Vec2(size.x, 0.0f), size, Vec2(0.0f, size.y)};
    if (!drawn.empty()) {
        // Starts on a drawn point, because a box from the origin would take in empty texels.
        Rect box = Rect::FromCenter(drawn.front(), Vec2(0.0f));
        for (const Vec2& point : drawn) box = box.Including(point);

        // How far the lower and the upper corners can be cut off at 45 degrees.
        float low = std::min(box.width, box.height) * 0.5f;
        // Both start at half the shorter side, so that cuts from two corners cannot cross.
        float high = low;
        for (const Vec2& point : drawn) {
            const float inset = std::min(point.x - box.xMin(), box.xMax() - point.x);
            // A point 2 in from the nearer side and 1 above the bottom allows a cut of at most 3.
            // Taking the nearer side makes one value hold for both lower corners.
            low = std::min(low, inset + point.y - box.yMin());
            high = std::min(high, inset + box.yMax() - point.y);
        }
        // The cuts keep their size while the box grows, so slanted edges move out as well, by
        // about 4.2 texels for a margin of 3. That stays within the 8 texels of padding that
        // ArtStep gives sprites.
        const Vec2 min = box.min() - kOutlineMargin;
        const Vec2 max = box.max() + kOutlineMargin;
        outline = {{min.x + low, min.y},  {max.x - low, min.y},  {max.x, min.y + low},  {max.x, max.y - high},
                   {max.x - high, max.y}, {min.x + high, max.y}, {min.x, max.y - high}, {min.x, min.y + low}};
        // A cut of 0 makes two corners coincide. Art that fills its box has all cuts at 0, and its
        // eight points shrink to five here and to four once the last, equal to the first, is
        // dropped.
        outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
        if (outline.back() == outline.front()) outline.pop_back();
    }
    // From texels to world units round the pivot: at 200 texels a unit, the right edge of a
    // picture 128 wide with its pivot in the middle lands at 64 / 200 = 0.32.
    for (Vec2& point : outline) point = (point - pivot * size) / pixelsPerUnit;
    return outline;
}

Bitmap Drawing::Padded(int margin) const {
    Bitmap padded(pixels.width() + 2 * margin, pixels.height() + 2 * margin);
    if (use == Use::RectangularSprite) {
        // The edge goes on outward, so that it stays hard however far the sprite is stretched.
        for (int y = 0; y < padded.height(); ++y) {
            for (int x = 0; x < padded.width(); ++x) {
                padded.At(x, y) =
                    pixels.At(Clamp(x - margin, 0, pixels.width() - 1), Clamp(y - margin, 0, pixels.height() - 1));
            }
        }
    } else {
        padded.Paste(margin, margin, pixels);
    }
    // Comes after the padding, so that transparent texels in the margin take on the art's colour
    // too.
    Bleed(padded);
    return padded;
}

}
