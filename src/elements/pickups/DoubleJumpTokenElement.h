#pragma once

#include "elements/pickups/AbstractPickupElement.h"

namespace Pelmo::Game::Elements {

/// A pickup that gives one more jump in the air.
class DoubleJumpTokenElement : public AbstractPickupElement {};

}
