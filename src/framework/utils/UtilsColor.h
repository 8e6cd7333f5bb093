/*
 * Gives a copy of a colour with another alpha.
 */
#pragma once

#include "engine/core/Math.h"

namespace Pelmo::Utils::UtilsColor {

inline Engine::Color SetAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}
