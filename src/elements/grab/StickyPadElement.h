#pragma once

#include "elements/grab/SingleGrabbable.h"
#include "elements/kit/AbstractPointBasedElement.h"

namespace Pelmo::Game::Elements {

/// A soft strip that a jumper sticks to wherever it touches it, and slides along.
class StickyPadElement : public AbstractPointBasedElement, public SingleGrabbable {};

}
