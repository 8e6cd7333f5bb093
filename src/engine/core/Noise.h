#pragma once

namespace Engine {

/// Smooth gradient noise in [0, 1] with about one hump a unit; 0.5 at whole coordinates. Safe on any thread.
/// It takes doubles, so that what a clock moves through it stays smooth however long the game has run.
float PerlinNoise(double x, double y);

}
