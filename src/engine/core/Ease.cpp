/*
 * Evaluates an ease by splitting its enum value into a shape and a direction, then deriving the
 * out and in-out forms from glm's ease-in of that shape. This relies on `Shape` and `Ease` listing
 * the shapes in the same order.
 */
#include "engine/core/Ease.h"

#include "engine/core/Math.h"

#include <glm/gtx/easing.hpp>

namespace Engine {
namespace {

/// After `Linear`, the eases come in threes of one shape: in, out, and both.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float EaseIn(Shape shape, float t, float overshoot) {
    switch (shape) {
        case Shape::Sine: return glm::sineEaseIn(t);
        case Shape::Quad: return glm::quadraticEaseIn(t);
        case Shape::Cubic: return glm::cubicEaseIn(t);
        case Shape::Quart: return glm::quarticEaseIn(t);
        case Shape::Quint: return glm::quinticEaseIn(t);
        case Shape::Expo: return glm::exponentialEaseIn(t);
        case Shape::Circ: return glm::circularEaseIn(t);
        case Shape::Elastic: return glm::elasticEaseIn(t);
        case Shape::Back: return glm::backEaseIn(t, overshoot);
        case Shape::Bounce: return glm::bounceEaseIn(t);
    }
    return t;
}

}

float Evaluate(Ease ease, float t, float overshoot) {
    t = Clamp01(t);
    // Returning the ends directly keeps them exact, whatever rounding the formulas have.
    if (ease == Ease::Linear || t == 0.0f || t == 1.0f) return t;
    // `OutCubic` is 8, so the index is 7: 7 / 3 picks shape 2, `Cubic`, and 7 % 3 picks 1, out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = [&](float x) { return EaseIn(static_cast<Shape>(index / 3), x, overshoot); };
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1.0f - in(1.0f - t);
        // Two half-size copies, the second turned round, meet at 0.5.
        default: return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
    }
}

}
