/*
 * Shows a level's collectables as found and total, such as 3/5, and changes the colours when the
 * set is complete.
 */
#include "views/components/ComponentLevelCollectables.h"

#include "engine/data/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/GameProgressController.h"
#include "model/data/LevelVO.h"

namespace Pelmo::View::Components {

ENGINE_REGISTER(ComponentLevelCollectables, "ComponentLevelCollectables");

void ComponentLevelCollectables::Setup(const Model::Data::LevelVO& level) {
    const int count = Model::GameProgressController::instance()->GetCollectablesCount(level);
    const auto total = std::ssize(level.collectables());
    // A level without collectables counts as complete and reads 0/0.
    const bool complete = count >= total;
    // Black on the complete background, white otherwise.
    const Engine::Color ink(Engine::Vec3(complete ? 0.0f : 1.0f), 1.0f);

    _backgroundCollectable->setColor(complete ? _backgroundColorComplete : _backgroundColor);
    _iconCollectable->setColor(ink);
    _textCollectableCount->setColor(ink);
    _textCollectableCount->setText(fmt::format("{}/{}", count, total));
}

}
