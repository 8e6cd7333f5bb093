#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/ShapedText.h"

namespace Engine {

class Font;

/// Text in the object's rectangle. It knows no markup: whatever it is given is shown as it stands.
class Label final : public Graphic, public ILayout {
public:
    enum class Align { Left, Center, Right };
    BOOST_DESCRIBE_NESTED_ENUM(Align, Left, Center, Right)
    enum class VerticalAlign { Top, Middle, Bottom };
    BOOST_DESCRIBE_NESTED_ENUM(VerticalAlign, Top, Middle, Bottom)
    /// Which side of its rectangle the label sets to that of its text.
    enum class Fit { None, Width, Height };
    BOOST_DESCRIBE_NESTED_ENUM(Fit, None, Width, Height)

    const std::string& text() const { return _text; }
    void setText(std::string_view text) { _text = text; }
    void setUpperCase(bool upperCase) { _upperCase = upperCase; }

    /// The size in use, which automatic sizing may have made smaller than the one set. In the rectangle's units.
    float fontSize();
    void setFontSize(float size) { _fontSize = size; }
    /// Above zero, the text shrinks as far as this size to fit its rectangle; zero turns that off.
    void setMinFontSize(float size) { _minFontSize = size; }

    /// Of the text as it is laid out.
    Vec2 TextSize();
    /// Whether the text sticks out of its rectangle, or had a word cut in two.
    bool Overflows();

    void UpdateLayout() override;
    void Draw(const Brush& brush) override;

private:
    /// All that the lines depend on besides the glyphs.
    struct Frame {
        Vec2 box{-1.0f};
        float fontSize = 0.0f;
        float minFontSize = 0.0f;
        float lineSpacing = 0.0f;
        bool wrap = false;

        bool operator==(const Frame&) const = default;
    };

    /// Shapes and wraps again where something has changed since the last time.
    void Refresh(Vec2 box);
    bool Reshape();
    void WrapAt(float fontSize);
    bool Fits() const;
    Vec2 WrappedSize() const;

    std::string _text;
    Handle<Font> _font;
    float _fontSize = 32.0f;
    float _minFontSize = 0.0f;
    float _lineSpacing = 1.2f;  ///< In ems.
    Align _align = Align::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    Fit _fit = Fit::None;
    bool _wrap = true;
    bool _upperCase = false;

    ShapedText _shaped;
    std::string _shapedText;
    Handle<Font> _shapedFont;
    uint32_t _shapedFallbackId = 0;
    bool _shapedUpperCase = false;
    Frame _frame;
    float _usedFontSize = 0.0f;

    BOOST_DESCRIBE_CLASS(Label, (Graphic), (), (),
                         (_text, _font, _fontSize, _minFontSize, _lineSpacing, _align, _verticalAlign, _fit, _wrap,
                          _upperCase))
};

}
