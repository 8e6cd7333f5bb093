#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Reader;

/// Colours spread evenly over [0, 1] and blended in between.
///
/// Stored as one colour or as a list of them: `["#cfe8d5", "#b9dcc6"]`.
struct Gradient {
    /// `time` is clamped to [0, 1]. White when there are no colours.
    Color Evaluate(float time) const;

    void Read(const Reader& reader);

    std::vector<Color> colors;

    BOOST_DESCRIBE_CLASS(Gradient, (), (colors), (), ())
};

}
