#pragma once

#include "engine/scene/Transform.h"
#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// A sheet of falling water.
class WaterfallElement : public AbstractElement {
public:
    /// Centred on the waterfall, and as large as its scale.
    Engine::Rect GetWaterfallRect() const { return Engine::Rect::FromCenter({}, transform().localScale()); }
};

}
