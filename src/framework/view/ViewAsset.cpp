/*
 * Looks the template up by name on the first load and keeps it until the count of references falls
 * back, or is forced, to zero.
 */
#include "framework/view/ViewAsset.h"

#include "engine/data/Assets.h"
#include "engine/scene/Template.h"

namespace Kavu::View {

Engine::Template* ViewAsset::Load() {
    if (!resource) {
        resource = Engine::Assets::Find<Engine::Template>(resourcePath);
        referenceCount = 0;
    }
    if (resource) ++referenceCount;
    return resource;
}

void ViewAsset::Unload(bool force) {
    referenceCount = force ? 0 : std::max(0, referenceCount - 1);
    if (referenceCount == 0) resource = nullptr;
}

}
