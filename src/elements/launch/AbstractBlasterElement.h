#pragma once

#include "elements/grab/SingleGrabbable.h"
#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// The base of the holds that swallow the player and shoot it out.
class AbstractBlasterElement : public AbstractElement, public SingleGrabbable {};

}
