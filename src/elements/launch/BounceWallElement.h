#pragma once

#include "elements/kit/AbstractPointBasedElement.h"

namespace Pelmo::Game::Elements {

/// A springy strip that throws off whatever enters it.
class BounceWallElement : public AbstractPointBasedElement {};

}
