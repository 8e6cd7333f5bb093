#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Reader;

/// A function of one number, drawn through keys and level beyond the first and the last.
///
/// Stored as a number (a constant), as `[[0, 0], [1, 1]]` (straight between keys) or as
/// `{"keys": [[0, 0], [0.3, 1], [1, 0]], "smooth": true}`.
struct Curve {
    static Curve Constant(float value) { return {{{0.0f, value}}}; }
    static Curve Linear() { return {{{0.0f, 0.0f}, {1.0f, 1.0f}}}; }
    static Curve EaseInOut() { return {{{0.0f, 0.0f}, {1.0f, 1.0f}}, true}; }

    /// 0 when there are no keys.
    float Evaluate(float time) const;

    void Read(const Reader& reader);

    std::vector<Vec2> keys;  ///< Time and value, in ascending time.
    bool smooth = false;     ///< No corners: flat at both ends and at peaks, and never beyond the neighbouring keys.

    BOOST_DESCRIBE_CLASS(Curve, (), (keys, smooth), (), ())
};

}
