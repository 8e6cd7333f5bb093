#pragma once

#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// A deadly amoeba that travels along a line, a circle or an arc.
class MovingDeathArea : public AbstractElement {};

}
