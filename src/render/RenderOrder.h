#pragma once

namespace Pelmo::Game {

/// The execution order of components that draw in their late step: after the camera and all that they show have moved.
inline constexpr int kRenderExecutionOrder = 10000;

}
