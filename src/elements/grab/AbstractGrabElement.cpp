/*
 * Keeps a grab point's holder, wind and colour in step: while the wind blows it takes no jumper,
 * and its circle is recoloured when the holder changes.
 */
#include "elements/grab/AbstractGrabElement.h"

namespace Pelmo::Game::Elements {

void AbstractGrabElement::OnWindStateChanged(bool enabled, WindZoneElement& /*windZone*/) {
    _windActive = enabled;
    // After the flag is set, so the dropped jumper already finds CanHold false.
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
    // Named in full to skip overrides, whose own OnSpawn has not run yet.
    AbstractGrabElement::OnHolderChanged();
}

void AbstractGrabElement::OnHolderChanged() {
    if (_metaball) _metaball->setColor(HolderColor());
}

}
