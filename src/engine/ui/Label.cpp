/*
 * Lays out a text and draws it glyph by glyph. The measuring calls and Draw go through Refresh
 * first, which redoes only what has gone stale: Reshape turns the text into glyphs, and WrapAt
 * breaks them into lines for one font size. Shaped widths are in ems, so shrinking the text needs
 * new lines but no new glyphs. The setters only store values; the next Refresh notices the change.
 */
#include "engine/ui/Label.h"

#include <array>

#include "engine/data/Assets.h"
#include "engine/data/Register.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Unicode.h"

namespace Engine {

ENGINE_REGISTER(Label, "Label");

namespace {

/// Automatic sizing tries this many even steps down to the smallest size.
constexpr int kSizeSteps = 16;
/// In ems: rounding must not make a text too large for a rectangle that was fitted to it.
constexpr float kFitTolerance = 0.01f;

/// How much of the spare room lies before the text: the alignments are listed as none, half and all.
float ShareOf(auto alignment) {
    // Left gives 0, Center 0.5 and Right 1.
    return static_cast<float>(alignment) * 0.5f;
}

}

float Label::fontSize() {
    Refresh(RectTransform::Of(transform()).size());
    return _usedFontSize;
}

Vec2 Label::TextSize() {
    Refresh(RectTransform::Of(transform()).size());
    return WrappedSize();
}

bool Label::Overflows() {
    Refresh(RectTransform::Of(transform()).size());
    return !Fits();
}

void Label::UpdateLayout() {
    if (_fit == Fit::Width) RequireComponent<RectTransform>().SetWidth(TextSize().x);
    if (_fit == Fit::Height) RequireComponent<RectTransform>().SetHeight(TextSize().y);
}

void Label::Refresh(Vec2 box) {
    // The fitted side counts as endless, since it follows from the text and must not limit it in
    // turn.
    if (_fit == Fit::Width) box.x = kMaxFloat;
    if (_fit == Fit::Height) box.y = kMaxFloat;
    const Frame frame{box, _fontSize, _minFontSize, _lineSpacing, _wrap};
    // Reshape stands first so that it runs even when the frame differs. WrapAt and Fits read the
    // stored frame, so it must be set before they are called.
    if (!Reshape() && frame == _frame) return;
    _frame = frame;

    WrapAt(_fontSize);
    if (_minFontSize <= 0.0f || _minFontSize >= _fontSize) return;
    for (int step = 1; step <= kSizeSteps && !Fits(); ++step) {
        // From 32 down to 16 each step takes off 1. If even the last does not fit, the smallest
        // size stays in use.
        WrapAt(Lerp(_fontSize, _minFontSize, static_cast<float>(step) / kSizeSteps));
    }
}

bool Label::Reshape() {
    if (!_font) _font = &Assets::Get<Font>(Font::kDefaultName);
    FontFace* fallback = _font->fallback() ? &_font->fallback()->face() : nullptr;
    const uint32_t fallbackId = fallback ? fallback->id() : 0;
    if (_shapedText == _text && _shapedFont.get() == _font.get() && _shapedFallbackId == fallbackId &&
        _shapedUpperCase == _upperCase) {
        return false;
    }
    _shapedText = _text;
    _shapedFont = _font;
    _shapedFallbackId = fallbackId;
    _shapedUpperCase = _upperCase;

    const std::array both{&_font->face(), fallback};
    // Without a fallback the second entry is null and the span leaves it out.
    const std::span faces(both.data(), fallback ? 2 : 1);
    _upperCase ? _shaped.Shape(Unicode::ToUpper(_text), faces) : _shaped.Shape(_text, faces);
    return true;
}

void Label::WrapAt(float fontSize) {
    _usedFontSize = std::max(fontSize, 0.0f);
    // The limit is in ems: a box 320 wide at size 32 holds 10. A size of zero would mean dividing
    // by zero, so the lines are then unlimited.
    _shaped.Wrap(_wrap && _fit != Fit::Width && fontSize > 0.0f ? _frame.box.x / fontSize : kMaxFloat);
}

Vec2 Label::WrappedSize() const {
    return Vec2(_shaped.width(), static_cast<float>(_shaped.lines().size()) * _lineSpacing) * _usedFontSize;
}

bool Label::Fits() const {
    const Vec2 size = WrappedSize() - kFitTolerance * _usedFontSize;
    return size.x <= _frame.box.x && size.y <= _frame.box.y && !_shaped.HasCutWord();
}

void Label::Draw(const Brush& brush) {
    Refresh(brush.rect.size());
    const Material* material = MaterialOr("Text");
    auto& atlas = World::Get<GlyphAtlas>();
    const float em = _usedFontSize;

    // Capitals and digits sit in the very middle of their line, which is what a number on a round button needs.
    const float top = brush.rect.yMax() - (brush.rect.height - WrappedSize().y) * ShareOf(_verticalAlign);
    // With a spacing of 1.2 and capitals 0.7 high, the baseline lies 0.95 em below the top,
    // leaving 0.25 em above and below the capitals.
    float baseline = top - (_lineSpacing + _font->face().capHeight()) * 0.5f * em;
    for (const ShapedText::Line& line : _shaped.lines()) {
        float pen = brush.rect.x + (brush.rect.width - line.width * em) * ShareOf(_align);
        for (size_t i = line.first; i < line.end; ++i) {
            const ShapedGlyph& shaped = _shaped.glyphs()[i];
            const GlyphAtlas::Glyph& glyph = atlas.Get(*shaped.face, shaped.index);
            const Vec2 origin = Vec2(pen, baseline) + Vec2(shaped.offsetX, shaped.offsetY) * em;
            brush.AddRect({material, glyph.page},
                          Rect::FromMinMax(origin + glyph.bounds.min() * em, origin + glyph.bounds.max() * em),
                          glyph.uv);
            pen += shaped.advance * em;
        }
        baseline -= _lineSpacing * em;
    }
}

}
