#pragma once

#include "engine/core/Math.h"

/// The surface that the world is drawn on, in pixels from its lower left corner. It has a size with no window too.
namespace Engine::Screen {

int width();
int height();
Vec2 size();
/// Sizes below one pixel count as one.
void setSize(int width, int height);

}
