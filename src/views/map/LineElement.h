#pragma once

#include "elements/kit/AbstractPointBasedElement.h"

namespace Pelmo::LevelSelect {

/// A stretch of the path between the map's nodes.
class LineElement final : public Game::Elements::AbstractPointBasedElement {
public:
    void SetTheme(const Game::Level::LevelTheme& theme) override;

private:
    void OnSpawn() override;

    BOOST_DESCRIBE_CLASS(LineElement, (AbstractPointBasedElement), (), (), ())
};

}
