#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/ThemeGroup.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pelmo::Game::Elements {

/// Its template as it is, with no behaviour of its own; it may be recoloured and moved to another render layer.
class StaticElement final : public AbstractElement {
public:
    bool CanRemove() const override { return true; }
    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;

private:
    Engine::Handle<Engine::SpriteRenderer> _spriteRenderer;  ///< The one on this object, if any, when left empty.
    Level::ThemeGroup _themeColor{};
    int _overrideLayer = -1;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _themeColor, _overrideLayer)
    BOOST_DESCRIBE_CLASS(StaticElement, (AbstractElement), (), (), (_spriteRenderer, _themeColor))
};

}
