#pragma once

#include "game/level/AbstractElement.h"

namespace Engine {
class Label;
}

namespace Pelmo::Model::Data {
class CreditsVO;
}

namespace Pelmo::Game::Elements {

/// One entry of the credits, to be swum past: what was done, and by whom.
class CreditsElement final : public AbstractElement {
public:
    bool CanRemove() const override { return true; }
    void SetTheme(const Level::LevelTheme& theme) override;

private:
    void OnSpawn() override;

    Engine::Handle<Engine::Label> _textTitle;
    Engine::Handle<Engine::Label> _textName;
    Engine::Handle<Model::Data::CreditsVO> _credits;
    int _creditIndex = 0;  ///< Outside the list it is a logged error, and shows nothing.

    PELMO_DYNAMIC_FIELDS(AbstractElement, _creditIndex)
    BOOST_DESCRIBE_CLASS(CreditsElement, (AbstractElement), (), (), (_textTitle, _textName, _credits))
};

}
