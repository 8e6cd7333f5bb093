/*
 * Counts two pixels as alike when their worst colour channel differs by no more than the
 * tolerance, and prints pixels for googletest as hex digits.
 */
#include "support/Pixels.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

void Engine::PrintTo(const Pixel& pixel, std::ostream* stream) {
    *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace Pelmo::Tests {

bool LooksLike(const Engine::Pixel& seen, const Engine::Pixel& wanted) {
    return std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)}) <=
           kPixelTolerance;
}

}
