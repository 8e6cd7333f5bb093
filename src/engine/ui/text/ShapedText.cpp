/*
 * Splits a text into runs of one face, shapes them into a single list of glyphs, and cuts that
 * list into lines. `Shape` must come first and drops the old lines; `Wrap` changes only the lines
 * and their measures, so it can be repeated at other widths.
 */
#include "engine/ui/text/ShapedText.h"

#include <algorithm>

#include "engine/ui/text/Unicode.h"

namespace Engine {

namespace {

/// Lets a text laid out in exactly its own measured width stay on its line.
constexpr float kWidthTolerance = 0.001f;

FontFace* FaceFor(char32_t character, std::span<FontFace* const> faces) {
    const auto found = std::ranges::find_if(faces, [&](FontFace* face) { return face->HasCharacter(character); });
    return found != faces.end() ? *found : faces.front();
}

}

void ShapedText::Shape(std::string_view utf8, std::span<FontFace* const> faces) {
    Unicode::Decode(utf8, _characters);
    _glyphs.clear();
    _lines.clear();
    if (faces.empty()) return;

    for (size_t first = 0, end = 0; first < _characters.size(); first = end) {
        // A run lasts as long as its characters choose the same face, because a face shapes only
        // its own glyphs.
        FontFace* face = FaceFor(_characters[first], faces);
        end = first + 1;
        while (end < _characters.size() && FaceFor(_characters[end], faces) == face) ++end;
        face->Shape(_characters, first, end - first, _glyphs);
    }
}

void ShapedText::Wrap(float maxWidth) {
    _lines.clear();
    _width = 0.0f;
    _hasCutWord = false;

    size_t first = 0;
    size_t lastBreak = 0;
    float width = 0.0f;
    for (size_t i = 0; i < _glyphs.size();) {
        if (i > first && CanBreakBefore(i)) lastBreak = i;
        width += _glyphs[i].advance;
        // A space may hang over the end, as `AddLine` trims it.
        const bool overflows = width > maxWidth + kWidthTolerance && !Unicode::IsBreakingSpace(CharacterAt(i));
        if (CharacterAt(i) == U'\n') {
            // The line feed belongs to neither line, and one at the very end adds no empty line.
            AddLine(first, i++);
        } else if (overflows && i > first) {
            // Goes back to the last break. With advances of 1 and a limit of 4, "aa bb" overflows
            // at glyph 4, returns to 3, and the first line is trimmed to "aa". Without a break the
            // word is cut here; `i > first` guarantees each line a glyph, so the loop advances.
            if (lastBreak > first) {
                i = lastBreak;
            } else {
                _hasCutWord = true;
            }
            AddLine(first, i);
        } else {
            ++i;
            continue;
        }
        first = i;
        width = 0.0f;
    }
    if (first < _glyphs.size()) AddLine(first, _glyphs.size());
}

bool ShapedText::CanBreakBefore(size_t glyph) const {
    const size_t position = _glyphs[glyph].character;
    // Glyphs that share a character must stay together.
    if (position == 0 || position == _glyphs[glyph - 1].character) return false;
    return Unicode::CanBreakBetween(_characters[position - 1], _characters[position]);
}

void ShapedText::AddLine(size_t first, size_t end) {
    while (end > first && Unicode::IsBreakingSpace(CharacterAt(end - 1))) --end;
    Line& line = _lines.emplace_back(Line{first, end});
    for (size_t i = first; i < end; ++i) line.width += _glyphs[i].advance;
    _width = std::max(_width, line.width);
}

}
