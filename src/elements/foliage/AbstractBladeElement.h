#pragma once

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

    void OnSpawn() override;
    void OnDisable() override;

    /// Called with the shared generator seeded, a renderer, and two points or more.
    virtual void Plant() = 0;
    /// `WalkLine`, on the side that `_flip` chooses.
    void Walk(Engine::FunctionRef<float(const Spot&)> plant, Stance stance = Stance::Across, float start = 0.0f) const;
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
