#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
}

namespace Pelmo::Utils::UtilsCamera {

/// The part of the world that the camera shows.
Engine::Rect GetCameraWorldRect(const Engine::Camera& camera);
/// In pixels of the main camera, measured from the top of the screen. Empty without a main camera.
Engine::Rect BoundsToScreenRect(const Engine::Rect& bounds);

}
