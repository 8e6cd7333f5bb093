/*
 * Signs the wall on with the side-wall renderer at spawn and off again on disable, and answers its
 * height queries from the configuration's tree; without a configuration the results stay as they
 * were passed in.
 */
#include "elements/walls/SideWallElement.h"

#include "engine/data/Register.h"
#include "render/walls/SideWallRenderer.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(SideWallElement, "SideWallElement");

void SideWallElement::OnSpawn() {
    if (SideWallRenderer* renderer = SideWallRenderer::instance()) renderer->Add(*this);
}

void SideWallElement::OnDisable() {
    if (SideWallRenderer* renderer = SideWallRenderer::instance()) renderer->Remove(*this);
}

void SideWallElement::GetSections(float yMin, float yMax,
                                  std::vector<Configurations::SideWallSection*>& results) const {
    if (const auto* configuration = config()) configuration->tree().Query(yMin, yMax, results);
}

}
