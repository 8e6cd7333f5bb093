/*
 * Takes the wall colour from the level's theme at height 0 and writes it to the image with this
 * component's own alpha, which also undoes an earlier Hide.
 */
#include "views/components/MatchWallColor.h"

#include "engine/data/Register.h"
#include "game/level/LevelData.h"
#include "game/level/LevelTheme.h"
#include "model/data/GameStartVO.h"

namespace Pelmo::View::Components {

ENGINE_REGISTER(MatchWallColor, "MatchWallColor");

void MatchWallColor::SetTheme(const Model::Data::GameStartVO& startVO) const {
    const Engine::Handle theme = Engine::Handle(startVO.level->levelData())->GetThemeAtY(0.0f);
    const Engine::Vec3 wall = theme->SampleThemeColor(Game::Level::ThemeGroup::Walls, 0.5f);
    image().setColor({wall, _backgroundAlpha});
}

}
