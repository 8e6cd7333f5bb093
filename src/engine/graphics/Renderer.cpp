/*
 * Keeps a renderer in the render system's list, as a plain pointer, while it is enabled.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/RenderSystem.h"

namespace Engine {

float Renderer::Depth() const {
    return transform().position().z;
}

void Renderer::OnEnable() {
    RenderSystem::Get().Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Get().Remove(*this);
}

}
