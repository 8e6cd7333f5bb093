#pragma once

#include "elements/grab/SingleGrabbable.h"
#include "engine/physics/RigidBody.h"
#include "game/level/AbstractElement.h"
#include "render/metaballs/MetaballCircleDisplay.h"

namespace Pelmo::Game::Elements {

/// The base of the grab points: it holds one jumper, wind blows that one off, and its circle, if it has one, takes the
/// holder's colour. An override of `OnSpawn` or `OnDisable` calls this one first.
class AbstractGrabElement : public AbstractElement, public SingleGrabbable, public IWindReceiver {
public:
    Engine::RigidBody* rigidBody() const override { return _rigidBody; }
    void OnWindStateChanged(bool enabled, WindZoneElement& windZone) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

protected:
    void OnSpawn() override;
    void OnDisable() override { ForgetHolder(); }
    bool CanHold(const Jumper& /*jumper*/) const override { return !_windActive; }
    void OnHolderChanged() override;

private:
    // Both are looked for on this object when the template leaves them empty.
    Engine::Handle<Engine::RigidBody> _rigidBody;
    Engine::Handle<MetaballCircleDisplay> _metaball;

    bool _windActive = false;

    BOOST_DESCRIBE_CLASS(AbstractGrabElement, (AbstractElement), (), (), (_rigidBody, _metaball))
};

}
