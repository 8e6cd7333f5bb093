#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Math.h"

/// A colour in CIE L*a*b*, relative to the D65 white point: equal steps look equally large.
struct LABColor {
    float L = 0.0f;
    float A = 0.0f;
    float B = 0.0f;

    LABColor(float l, float a, float b) : L(l), A(a), B(b) {}
    explicit LABColor(Engine::Color color) : LABColor(FromColor(color)) {}

    /// Alpha is ignored.
    static LABColor FromColor(Engine::Color color);
    /// Opaque. A colour outside the sRGB gamut may have channels above 1, never below 0.
    static Engine::Color ToColor(LABColor lab);
    Engine::Color ToColor() const { return ToColor(*this); }

    /// `t` is clamped to [0, 1].
    static LABColor Lerp(LABColor a, LABColor b, float t);
    static Engine::Color Lerp(Engine::Color a, Engine::Color b, float t);
    static float Distance(LABColor a, LABColor b);

    std::string ToString() const;
    size_t GetHashCode() const;
    bool operator==(const LABColor&) const = default;
};

/// L*a*b* in cylindrical form. A blend in it keeps its saturation, where one in RGB passes through grey.
struct LCHColor {
    float L = 0.0f;
    float H = 0.0f;  ///< Degrees; NaN for a grey, which has no hue.
    float C = 0.0f;

    LCHColor(float l, float c, float h) : L(l), H(h), C(c) {}
    explicit LCHColor(LABColor lab);

    LABColor ToLAB() const;
    /// The hue takes the shorter way round. `t` is not clamped.
    static LCHColor Lerp(LCHColor c1, LCHColor c2, float t);
};

/// An even-looking blend between two colours, which are converted once.
class LCHColorGradient {
public:
    LCHColorGradient(Engine::Color c1, Engine::Color c2);

    /// The ends come back exactly as given; everything between is opaque.
    Engine::Color Sample(float t) const;

    LCHColor color1;
    LCHColor color2;
    Engine::Color fixedColor1;
    Engine::Color fixedColor2;
};
