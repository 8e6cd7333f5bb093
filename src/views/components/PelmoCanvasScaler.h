#pragma once

#include "engine/ui/Canvas.h"

namespace Pelmo::View::Components {

/// Sizes the interface by the screen's height on wide and small screens, and more by its width the narrower it gets.
class PelmoCanvasScaler final : public Engine::CanvasScaler {
    float MatchFor(Engine::Vec2 screenSize) const override;

    BOOST_DESCRIBE_CLASS(PelmoCanvasScaler, (CanvasScaler), (), (), ())
};

}
