#pragma once

#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// A sheet of falling water, as large as its scale, that is heard from near by.
class WaterfallElement final : public AbstractElement {
public:
    bool CanRemove() const override { return true; }
    void SetTheme(const Level::LevelTheme& theme) override;

    /// Centred on the waterfall.
    Engine::Rect GetWaterfallRect() const { return Engine::Rect::FromCenter({}, transform().localScale()); }

private:
    void OnDisable() override;

    float _alpha = 0.75f;
    float _samples = 160.0f;  ///< The more, the finer its streaks.

    BOOST_DESCRIBE_CLASS(WaterfallElement, (AbstractElement), (), (), (_alpha, _samples))
};

}
