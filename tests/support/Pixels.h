#pragma once

#include <ostream>

#include "engine/graphics/Bitmap.h"

namespace Engine {
void PrintTo(const Pixel& pixel, std::ostream* stream);
}

namespace Pelmo::Tests {

/// How far a channel of a drawn pixel may lie from the colour that was meant: the rounding of colours to bytes and of
/// blends between them. One figure for every test that reads the screen.
constexpr int kPixelTolerance = 3;

/// Whether each channel of `seen` is within `kPixelTolerance` of `wanted`'s; alpha is not compared.
bool LooksLike(const Engine::Pixel& seen, const Engine::Pixel& wanted);

}
