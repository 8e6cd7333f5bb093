/*
 * Registers the achievement description type by name; its accessors are inline.
 */
#include "model/data/AchievementDescriptionVO.h"

#include "engine/data/Register.h"
#include "engine/graphics/Sprite.h"

namespace Pelmo::Model::Data {

ENGINE_REGISTER(AchievementDescriptionVO, "AchievementDescriptionVO");

}
