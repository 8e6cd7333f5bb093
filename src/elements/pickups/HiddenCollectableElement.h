#pragma once

#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// A closed flower with a collectable inside.
class HiddenCollectableElement : public AbstractElement {};

}
