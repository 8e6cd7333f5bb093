#pragma once

#include <vector>

#include "engine/graphics/Mesh.h"
#include "game/level/AbstractElement.h"
#include "game/level/ThemeGroup.h"

namespace Pelmo::Game::Elements {

/// A strip of two colours, as large as its scale, whose lower edge ripples. It hides the seam between two themes.
class ThemeDividerElement final : public AbstractElement {
public:
    bool CanRemove() const override { return true; }
    void SetTheme(const Level::LevelTheme& theme) override;

private:
    void OnUpdate() override { Ripple(); }
    void Ripple();

    Level::ThemeGroup _themeColor{};
    Level::ThemeGroup _themeColor2{};

    Engine::Mesh _mesh;
    std::vector<Engine::Vec2> _vertices;  ///< Column by column, the lower one first.
    std::vector<Engine::Vec2> _uv;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _themeColor, _themeColor2)
    BOOST_DESCRIBE_CLASS(ThemeDividerElement, (AbstractElement), (), (), ())
};

}
