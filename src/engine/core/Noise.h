#pragma once

namespace Engine {

/// Smooth gradient noise in [0, 1] with about one hump a unit; 0.5 at whole coordinates. Safe on any thread.
float PerlinNoise(float x, float y);

}
