#pragma once

#include "elements/grab/AbstractGrabElement.h"

namespace Pelmo::Game::Elements {

/// The plain hold: a blob that stays where it is.
class StaticGrabbable final : public AbstractGrabElement {
    BOOST_DESCRIBE_CLASS(StaticGrabbable, (AbstractGrabElement), (), (), ())
};

}
