/*
 * Converts between a camera's view and the world, by mapping two opposite corners and building a
 * rectangle from them.
 */
#include "framework/utils/UtilsCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"

namespace Pelmo::Utils::UtilsCamera {

using Engine::Rect;
using Engine::Vec2;

Rect GetCameraWorldRect(const Engine::Camera& camera) {
    return Rect::FromMinMax(camera.ViewportToWorldPoint(Vec2(0.0f)), camera.ViewportToWorldPoint(Vec2(1.0f)));
}

Rect BoundsToScreenRect(const Rect& bounds) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return {};
    const Vec2 topLeft = camera->WorldToScreenPoint({bounds.xMin(), bounds.yMax()});
    const Vec2 bottomRight = camera->WorldToScreenPoint({bounds.xMax(), bounds.yMin()});
    // Screen points grow upwards, so y is flipped: on a screen 1080 high, bounds from 900 to 1000
    // give y = 80 and a height of 100.
    return {topLeft.x, Engine::Screen::size().y - topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

}
