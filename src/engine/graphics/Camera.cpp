/*
 * Maps points between world, viewport and screen for an orthographic view, and registers the
 * camera with RenderSystem while it is enabled. All conversions share HalfSize and CameraToWorld,
 * so the matrices for drawing and the points for input agree.
 */
#include "engine/graphics/Camera.h"

#include "engine/data/Register.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/graphics/Screen.h"

namespace Engine {

ENGINE_REGISTER(Camera, "Camera");

namespace {

// Keeps the divisions by HalfSize finite when the orthographic size is zero or negative.
constexpr float kSmallestSize = 1e-4f;

}

Camera* Camera::main() {
    Camera* found = nullptr;
    for (Camera* camera : RenderSystem::Get().cameras()) {
        // No early exit: the last match in the system's order wins.
        if (camera->_main) found = camera;
    }
    return found;
}

void Camera::OnEnable() {
    RenderSystem::Get().Add(*this);
}

void Camera::OnDisable() {
    RenderSystem::Get().Remove(*this);
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    return Screen::size().x / Screen::size().y;
}

Vec2 Camera::HalfSize() const {
    // On a screen twice as wide as high, size 5 gives (10, 5).
    return Vec2(aspect(), 1.0f) * std::max(_orthographicSize, kSmallestSize);
}

Affine Camera::CameraToWorld() const {
    // The scale is fixed at one, so scaling the camera's object does not zoom the view.
    return Affine::From(transform().position2D(), transform().rotation(), Vec2(1.0f));
}

Affine Camera::worldToCameraMatrix() const {
    return CameraToWorld().Inverse();
}

Affine Camera::projectionMatrix() const {
    return Affine::From(Vec2(0.0f), 0.0f, 1.0f / HalfSize());
}

View Camera::view() const {
    return View::From(projectionMatrix() * worldToCameraMatrix(), Screen::size());
}

Vec2 Camera::ViewportToWorldPoint(Vec2 point) const {
    // The viewport's centre (0.5, 0.5) becomes (0, 0), the camera's position; with a half size of
    // (10, 5), (1, 1) becomes (10, 5) before rotation and position apply.
    return CameraToWorld().Point((point * 2.0f - 1.0f) * HalfSize());
}

Vec2 Camera::WorldToViewportPoint(Vec2 point) const {
    return worldToCameraMatrix().Point(point) / HalfSize() * 0.5f + 0.5f;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 point) const {
    return ViewportToWorldPoint(point / Screen::size());
}

Vec2 Camera::WorldToScreenPoint(Vec2 point) const {
    return WorldToViewportPoint(point) * Screen::size();
}

}
