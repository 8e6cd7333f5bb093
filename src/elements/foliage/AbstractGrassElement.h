#pragma once

#include <functional>

#include "elements/kit/AbstractPointBasedElement.h"
#include "game/level/configurations/GrassConfiguration.h"
#include "render/grass/GrassData.h"

namespace Pelmo::Game {
class GrassRenderer;
}

namespace Pelmo::Game::Elements {

/// A strip of blades along a polyline, on the right of its direction. It lays them out from its seed whenever it is
/// placed, hands them to the grass renderer and takes them back when it goes. With a `WindReceiver` on its object they
/// sway harder in a gust.
class AbstractGrassElement : public Configured<Configurations::GrassConfiguration, AbstractPointBasedElement> {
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

    void OnSpawn() override;
    void OnDisable() override;

    /// Called with the shared generator seeded, a renderer, two points or more, and a configuration that has sprites.
    virtual void Generate(const Configurations::GrassConfiguration& configuration) = 0;
    /// Calls `plant` along the line; it answers with the distance to the next spot.
    void Walk(const std::function<float(const Spot&)>& plant) const;
    int LayerAt(Level::ThemeGroup group, float y) const;
    void AddBlade(int layer, const GrassData& blade) const;
    bool flip() const { return _flip; }

    // Each draws one number from the shared generator.
    float RandomHeight(const Spot& spot) const;
    float RandomlySpiked(float height) const;
    int RandomSprite() const;
    float RandomSpacing() const;
    /// Needs a configuration that has layers.
    Level::ThemeGroup RandomGroup() const;

private:
    void RemoveBlades();
    void HandleWindStateChanged(bool blowing);

    bool _flip = false;  ///< The blades stand on the left instead.

    Engine::Handle<GrassRenderer> _renderer;  ///< The one that handed out the group id.
    int _groupID = -1;
    bool _addedToRenderer = false;
    bool _listensToWind = false;

    BOOST_DESCRIBE_CLASS(AbstractGrassElement, (AbstractPointBasedElement), (), (), ())
};

}
