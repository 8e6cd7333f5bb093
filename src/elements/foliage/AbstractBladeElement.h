#pragma once

#include <functional>

#include "elements/kit/AbstractPointBasedElement.h"
#include "game/level/ThemeGroup.h"
#include "render/grass/GrassData.h"

namespace Pelmo::Game {
class GrassRenderer;
}

namespace Pelmo::Game::Elements {

/// A strip of blades along a polyline, on the right of its direction. It lays them out from its seed whenever it is
/// placed, hands them to the grass renderer and takes them back when it goes. With a `WindReceiver` on its object they
/// sway harder in a gust.
class AbstractBladeElement : public AbstractPointBasedElement {
public:
    void SetTransform(const Level::TransformProperties& properties) override;
    bool CanRemove() const override { return true; }

    PELMO_DYNAMIC_FIELDS(AbstractPointBasedElement, _flip)

protected:
    static constexpr float kBladeWidth = 0.5f;

    /// A place on the line where a blade stands.
    struct Spot {
        Engine::Vec2 position;  ///< In the world.
        float rotation;
        float t;         ///< Along the strip, from 0 to just below 1, each segment taking an equal share.
        float distance;  ///< From the strip's start.
    };

    enum class Stance {
        Across,   ///< At right angles to the line.
        Upright,  ///< Along the element's own y axis, and spaced by their distance in x alone.
    };

    void OnSpawn() override;
    void OnDisable() override;

    /// Called with the shared generator seeded, a renderer, and two points or more.
    virtual void Plant() = 0;
    /// Calls `plant` along the line; it answers with the distance to the next spot.
    void Walk(const std::function<float(const Spot&)>& plant, Stance stance = Stance::Across, float start = 0.0f) const;
    int LayerAt(Level::ThemeGroup group, float y) const;
    void AddBlade(int layer, const GrassData& blade) const;
    bool flip() const { return _flip; }

private:
    void RemoveBlades();
    void HandleWindStateChanged(bool blowing);

    bool _flip = false;  ///< The blades stand on the left instead.

    Engine::Handle<GrassRenderer> _renderer;  ///< The one that handed out the group id.
    int _groupID = -1;
    bool _addedToRenderer = false;
    bool _listensToWind = false;

    BOOST_DESCRIBE_CLASS(AbstractBladeElement, (AbstractPointBasedElement), (), (), ())
};

}
