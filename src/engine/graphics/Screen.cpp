/*
 * Gives access to the size and origin of the screen, both held by the render system.
 */
#include "engine/graphics/Screen.h"

#include "engine/graphics/RenderSystem.h"

namespace Engine::Screen {

int width() {
    return RenderSystem::Get().screenSize.x;
}

int height() {
    return RenderSystem::Get().screenSize.y;
}

Vec2 size() {
    return RenderSystem::Get().screenSize;
}

void setSize(int width, int height) {
    RenderSystem::Get().screenSize = glm::max(Int2(width, height), 1);
    RenderSystem::Get().screenOrigin = {0, 0};
}

void FitWindow(Int2 pixels) {
    constexpr Int2 kWidestShape{3, 4};
    setSize(std::min(pixels.x, pixels.y * kWidestShape.x / kWidestShape.y), pixels.y);
    // Must follow `setSize`, which resets the origin. A window of 1000 by 800 gets a width of 600
    // and an origin of 200.
    RenderSystem::Get().screenOrigin.x = std::max(0, (pixels.x - width()) / 2);
}

Int2 origin() {
    return RenderSystem::Get().screenOrigin;
}

}
