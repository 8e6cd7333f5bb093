#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/FontFace.h"

namespace Engine {

/// A text turned into glyphs and broken into lines, measured in ems. It is shaped once and can then be wrapped
/// to any width cheaply, which is what fitting a font size to a box needs. Its storage is reused.
class ShapedText {
public:
    struct Line {
        size_t first = 0;  ///< Into `glyphs()`.
        size_t end = 0;    ///< One past the last glyph that is not a trailing space.
        float width = 0.0f;
    };

    /// Each character comes from the first of `faces` that has it, or shows as the first one's missing sign.
    void Shape(std::string_view utf8, std::span<FontFace* const> faces);
    /// Breaks the text at its line feeds and wherever a line would grow beyond `maxWidth`.
    void Wrap(float maxWidth);

    const std::vector<ShapedGlyph>& glyphs() const { return _glyphs; }
    const std::vector<Line>& lines() const { return _lines; }
    /// Of the widest line.
    float width() const { return _width; }
    /// Whether the last wrap met a word wider than a whole line, and had to cut it.
    bool HasCutWord() const { return _hasCutWord; }

private:
    char32_t CharacterAt(size_t glyph) const { return _characters[_glyphs[glyph].character]; }
    bool CanBreakBefore(size_t glyph) const;
    void AddLine(size_t first, size_t end);

    std::u32string _characters;
    std::vector<ShapedGlyph> _glyphs;
    std::vector<Line> _lines;
    float _width = 0.0f;
    bool _hasCutWord = false;
};

}
