#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FontFace;

/// One glyph of shaped text. Lengths are in ems, so a shaping serves every font size.
struct ShapedGlyph {
    FontFace* face = nullptr;
    uint32_t index = 0;      ///< In the face; 0 is its sign for a missing character.
    uint32_t character = 0;  ///< Position in the text of the first character it stands for.
    float advance = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

/// A glyph as a distance field, top row first: 128 on the outline, more inside. It stays sharp at any scale.
struct GlyphImage {
    static constexpr int kPixelsPerEm = 64;
    static constexpr int kSpread = 6;  ///< Pixels from the outline at which the field reaches 0 and 255.

    int width = 0;
    int height = 0;
    int left = 0;  ///< Pixels from the pen to the left edge.
    int top = 0;   ///< Pixels from the baseline up to the top edge.
    std::vector<uint8_t> pixels;
};

/// One font file, opened for shaping and for drawing its glyphs.
class FontFace {
public:
    /// Strokes grow by `embolden` ems. Throws, naming `name`, when the bytes are not a scalable font.
    FontFace(std::string_view name, std::string bytes, float embolden);
    ~FontFace();

    bool HasCharacter(char32_t character) const;
    /// Height of a capital letter in ems.
    float capHeight() const;
    /// Different for every face the process opens, so a cache never confuses a new face with a closed one.
    uint32_t id() const;

    /// Appends the glyphs of `count` characters of `text` from `first`, kerned and joined.
    void Shape(std::u32string_view text, size_t first, size_t count, std::vector<ShapedGlyph>& glyphs);
    /// Empty for a glyph that leaves no ink or cannot be read.
    GlyphImage Render(uint32_t glyphIndex);

private:
    struct Libraries;
    std::unique_ptr<Libraries> _libraries;
};

}
