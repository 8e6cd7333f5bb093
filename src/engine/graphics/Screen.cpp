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
}

}
