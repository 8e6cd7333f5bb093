#pragma once

#include <string>

#include "game/level/AbstractElement.h"

namespace Engine {
class Label;
}

namespace Pelmo::Game::Elements {

/// A text that stands in the level, in the language that was set when it spawned.
class TextElement final : public AbstractElement {
public:
    bool CanRemove() const override { return true; }
    void SetTheme(const Level::LevelTheme& theme) override;

private:
    void OnSpawn() override;

    Engine::Handle<Engine::Label> _textMesh;

    std::string _textKey;
    float _fontSize = 2.0f;  ///< In tenths of a world unit.
    float _width = 2.0f;
    bool _upperCase = false;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _textKey, _fontSize, _width, _upperCase)
    BOOST_DESCRIBE_CLASS(TextElement, (AbstractElement), (), (), (_textMesh))
};

}
