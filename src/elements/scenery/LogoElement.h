#pragma once

#include <vector>

#include "game/level/AbstractElement.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pelmo::Game::Elements {

/// The game's name as scenery: there from the start, or hidden until the end of the first level reveals it.
class LogoElement final : public AbstractElement {
public:
    void Reveal();

    bool CanRemove() const override { return true; }
    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void OnSpawn() override;

    std::vector<Engine::Handle<Engine::SpriteRenderer>> _sprites;
    bool _revealed = false;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _revealed)
    BOOST_DESCRIBE_CLASS(LogoElement, (AbstractElement), (), (), (_sprites))
};

}
