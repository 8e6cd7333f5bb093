#pragma once

#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// A fixed pad that throws what lands on its face.
class BounceElement : public AbstractElement {};

}
