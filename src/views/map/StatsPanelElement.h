/*
 * Declares a row that writes a count beside its total, and a map element that owns no numbers
 * itself but hands them to five such rows. The rows keep no copy of what they are given, so a
 * change in progress appears only after another Setup call.
 */
#pragma once

#include <vector>

#include "game/level/AbstractElement.h"

namespace Engine {
class Graphic;
class Label;
}

namespace Kavu::Services {
struct AchievementVO;
}

namespace Pelmo::Model::Data {
class UIColorsVO;
}

namespace Pelmo::LevelSelect {

/// One row of the statistics: so many of so many, highlighted when that is all.
class GameStat final : public Engine::Component {
public:
    void Setup(int count, int total) const;

private:
    Engine::Handle<Engine::Graphic> _spriteSlash;
    Engine::Handle<Engine::Label> _textCount;
    Engine::Handle<Engine::Label> _textTotal;
    // Supplies both the highlighted and the ordinary colours of the labels and the slash.
    Engine::Handle<Model::Data::UIColorsVO> _colors;

    BOOST_DESCRIBE_CLASS(GameStat, (Engine::Component), (), (), (_spriteSlash, _textCount, _textTotal, _colors))
};

/// The panel at the top of the map that sums up the player's progress.
class StatsPanelElement final : public Game::AbstractElement {
public:
    // The bounds ignore both arguments: 8 wide and 12 high, reaching 8 below the origin but only 4
    // above it.
    Engine::Rect CalculateLocalBounds(const Game::Level::SpawnSettings&,
                                      const Game::Configurations::ElementConfiguration&) const override {
        return Engine::Rect::FromMinMax({-4.0f, -8.0f}, {4.0f, 4.0f});
    }

private:
    void OnSpawn() override;
    // Runs more than once for a panel, so it must replace the row's numbers and not add to them.
    void HandleGotAchievements(const std::vector<Kavu::Services::AchievementVO>& results) const;

    Engine::Handle<GameStat> _statLevels;
    Engine::Handle<GameStat> _statAchievements;
    Engine::Handle<GameStat> _statTimeTrial;
    Engine::Handle<GameStat> _statHardMode;
    Engine::Handle<GameStat> _statPelms;

    BOOST_DESCRIBE_CLASS(StatsPanelElement, (AbstractElement), (), (),
                         (_statLevels, _statAchievements, _statTimeTrial, _statHardMode, _statPelms))
};

}
