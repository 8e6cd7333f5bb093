#include "elements/grab/AbstractGrabElement.h"

#include "game/player/Jumper.h"

namespace Pelmo::Game::Elements {
namespace {

constexpr Engine::Vec4 kFreeChannels{1.0f, 0.0f, 0.0f, 0.0f};

}

void AbstractGrabElement::OnWindStateChanged(bool enabled, WindZoneElement& /*windZone*/) {
    _windActive = enabled;
    if (enabled) DropHolder();
}

Engine::Rect AbstractGrabElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                                       const Configurations::ElementConfiguration&) const {
    return SquareBounds(0.2f);
}

void AbstractGrabElement::OnSpawn() {
    if (!_rigidBody) _rigidBody = &RequireComponent<Engine::RigidBody>();
    if (!_metaball) _metaball = GetComponent<MetaballCircleDisplay>();
    _windActive = false;
    ForgetHolder();
    AbstractGrabElement::OnHolderChanged();
}

void AbstractGrabElement::OnHolderChanged() {
    if (_metaball) _metaball->setColor(holder() ? holder()->jumperColor() : kFreeChannels);
}

}
