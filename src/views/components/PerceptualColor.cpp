/*
 * Converts colours from sRGB through linear light and XYZ to L*a*b* and on to its cylindrical
 * form, and back the same way. Blends are done in those spaces, and a gradient keeps its converted
 * ends so that a sample only pays for the way back.
 */
#include "views/components/PerceptualColor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

using Engine::Color;
using Engine::Vec3;

namespace {

constexpr Vec3 kWhitePoint{0.9505f, 1.0f, 1.089f};
// Float rounding can leave a grey with a trace of A and B, whose angle would be a meaningless hue.
constexpr float kLargestGreyChroma = 0.00005f;

// The matrices of IEC 61966-2-1, row by row.
constexpr Vec3 kRgbToXyz[] = {{0.4124f, 0.3576f, 0.1805f}, {0.2126f, 0.7152f, 0.0722f}, {0.0193f, 0.1192f, 0.9505f}};
constexpr Vec3 kXyzToRgb[] = {
    {3.2410f, -1.5374f, -0.4986f}, {-0.9692f, 1.8760f, 0.0416f}, {0.0556f, -0.2040f, 1.0570f}};

Vec3 Multiply(const Vec3 (&rows)[3], Vec3 v) {
    return {glm::dot(rows[0], v), glm::dot(rows[1], v), glm::dot(rows[2], v)};
}

float DecodeSrgb(float v) {
    return v > 0.04045f ? std::pow((v + 0.055f) / 1.055f, 2.4f) : v / 12.92f;
}

float EncodeSrgb(float v) {
    return std::max(0.0f, v > 0.0031308f ? 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f : 12.92f * v);
}

/// The eye's response to a fraction of the white point, and its inverse.
float Compress(float t) {
    // Bounds the input, so that rounding just past white cannot push the lightness above 100.
    t = std::clamp(t, 0.0f, 1.0f);
    return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f;
}

float Expand(float t) {
    // Compress changes branch at 0.008856, whose cube root is about 6/29, so both functions switch
    // at the same point.
    constexpr float kKnee = 6.0f / 29.0f;
    return t > kKnee ? t * t * t : 3.0f * kKnee * kKnee * (t - 4.0f / 29.0f);
}

}

LABColor LABColor::FromColor(Color color) {
    const Vec3 xyz = Multiply(kRgbToXyz, {DecodeSrgb(color.r), DecodeSrgb(color.g), DecodeSrgb(color.b)}) / kWhitePoint;
    const Vec3 f{Compress(xyz.x), Compress(xyz.y), Compress(xyz.z)};
    // White gives 1 for all three responses, hence L = 116 - 16 = 100 and A = B = 0.
    return {116.0f * f.y - 16.0f, 500.0f * (f.x - f.y), 200.0f * (f.y - f.z)};
}

Color LABColor::ToColor(LABColor lab) {
    // Solves the formulas of FromColor backwards: L yields the middle response, and A and B are
    // offsets from it.
    const float fy = (lab.L + 16.0f) / 116.0f;
    const Vec3 xyz = Vec3{Expand(fy + lab.A / 500.0f), Expand(fy), Expand(fy - lab.B / 200.0f)} * kWhitePoint;
    const Vec3 rgb = Multiply(kXyzToRgb, xyz);
    return {EncodeSrgb(rgb.x), EncodeSrgb(rgb.y), EncodeSrgb(rgb.z), 1.0f};
}

LABColor LABColor::Lerp(LABColor a, LABColor b, float t) {
    return {Engine::Lerp(a.L, b.L, t), Engine::Lerp(a.A, b.A, t), Engine::Lerp(a.B, b.B, t)};
}

Color LABColor::Lerp(Color a, Color b, float t) {
    return Lerp(FromColor(a), FromColor(b), t).ToColor();
}

float LABColor::Distance(LABColor a, LABColor b) {
    return std::hypot(a.L - b.L, a.A - b.A, a.B - b.B);
}

std::string LABColor::ToString() const {
    return fmt::format("L:{} A:{} B:{}", L, A, B);
}

size_t LABColor::GetHashCode() const {
    const std::hash<float> hash;
    // XOR takes no account of order, so colours with the same components swapped share a hash.
    return hash(L) ^ hash(A) ^ hash(B);
}

LCHColor::LCHColor(LABColor lab) : L(lab.L), C(std::hypot(lab.A, lab.B)) {
    // atan2 gives -180 to 180 degrees; adding a turn and taking the remainder makes -90 into 270
    // and leaves 90 as it is.
    H = C <= kLargestGreyChroma ? std::numeric_limits<float>::quiet_NaN()
                                : std::fmod(glm::degrees(std::atan2(lab.B, lab.A)) + 360.0f, 360.0f);
}

LABColor LCHColor::ToLAB() const {
    // A NaN hue would spread into A and B through the cosine and sine.
    const float angle = std::isnan(H) ? 0.0f : glm::radians(H);
    return {L, C * std::cos(angle), C * std::sin(angle)};
}

LCHColor LCHColor::Lerp(LCHColor c1, LCHColor c2, float t) {
    float turn = c2.H - c1.H;
    // From 350 to 10 the turn is -340, which becomes 20. Halfway the hue is 360, and a result past
    // a full turn needs no wrapping, as ToLAB only takes its sine and cosine.
    if (std::abs(turn) > 180.0f) turn -= std::copysign(360.0f, turn);
    return {c1.L + (c2.L - c1.L) * t, c1.C + (c2.C - c1.C) * t, c1.H + turn * t};
}

LCHColorGradient::LCHColorGradient(Color c1, Color c2)
    : color1(LABColor(c1)), color2(LABColor(c2)), fixedColor1(c1), fixedColor2(c2) {}

Color LCHColorGradient::Sample(float t) const {
    // Returning the stored ends keeps their alpha and spares them the rounding of a conversion; a
    // `t` outside 0 to 1 gets the nearer end.
    if (t <= std::numeric_limits<float>::denorm_min()) return fixedColor1;
    if (t >= 1.0f) return fixedColor2;
    return LCHColor::Lerp(color1, color2, t).ToLAB().ToColor();
}
