#pragma once

#include "engine/core/Math.h"

/// The surface that the world is drawn on, in pixels from its lower left corner. It has a size with no window too.
namespace Engine::Screen {

int width();
int height();
Vec2 size();
/// Sizes below one pixel count as one.
void setSize(int width, int height);

/// Fills a window of this many pixels, or its middle, between side bars, when it is wider than 3:4.
void FitWindow(Int2 pixels);
/// Where the lower left corner is in the window.
Int2 origin();

}
