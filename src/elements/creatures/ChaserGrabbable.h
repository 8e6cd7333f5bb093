#pragma once

#include "elements/grab/SingleGrabbable.h"
#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// A hold for chasers alone. One that hangs here waits less between hops, and needs no line of sight to wake.
class ChaserGrabbable final : public AbstractElement, public SingleGrabbable {
public:
    Engine::RigidBody* rigidBody() const override { return _rigidBody; }
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void OnSpawn() override;
    void OnDisable() override { ForgetHolder(); }
    bool CanHold(const Jumper& jumper) const override;

    Engine::Handle<Engine::RigidBody> _rigidBody;

    BOOST_DESCRIBE_CLASS(ChaserGrabbable, (AbstractElement), (), (), ())
};

}
