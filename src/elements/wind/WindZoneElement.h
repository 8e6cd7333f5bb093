#pragma once

#include "engine/scene/Layers.h"
#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"
#include "game/level/configurations/GameplayConfigurations.h"

namespace Engine {
class ParticleSystem;
}

namespace Pelmo::Game::Elements {

/// A rectangle in which wind blows, always or in gusts, shown by drifting spores. Gusts follow the application's game
/// clock, not the level's: zones of one rhythm blow together, through restarts, and no faster in Nightmare.
class WindZoneElement final : public Configured<Configurations::WindZoneConfiguration>,
                              public IEffector,
                              public IRequiresUpdate,
                              public INotifyLevelReset {
public:
    /// Seconds by which the spores, and the funnels, announce a gust.
    static constexpr float kEmissionOnOffset = 0.45f;

    /// Whether it is in its blowing phase. A double jump may have the force switched off all the same.
    bool IsEffectorEnabled() const { return _effectorEnabled; }
    /// The zone's length along the wind.
    float windDistance() const { return _windDistance; }
    /// The middle of its upwind edge.
    Engine::Vec3 windEmissionPoint() const { return _windEmissionPoint; }
    /// That of the fastest spores.
    float windSpeed() const { return _windSpeed; }
    /// The wind's direction, with both components made positive.
    Engine::Vec2 windAxis() const { return _windAxis; }
    /// Seconds into the current phase.
    float windStateTime() const;
    /// The length of the current phase.
    float windStateTarget() const;
    float windStateTimeLeft() const { return windStateTarget() - windStateTime(); }

    Engine::AreaEffector* effector() const override { return _effector; }
    void ToggleDisableOverride(bool disabled) override;
    void Step(float deltaTime, float maxY) override;
    /// A double jump that ended in death must not leave the next run without wind.
    void OnLevelReset() override { ToggleDisableOverride(false); }
    /// Also starts it: only now is it in its place.
    void SetTheme(const Level::LevelTheme& theme) override;
    void NotifyReceivers(bool isEnabled);

    PELMO_DYNAMIC_FIELDS(AbstractElement, _startsOn, _edgeOffset, _emissionScale, _waveHeight)

private:
    void OnSpawn() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    float CycleTime() const;
    void SetupParticles(const Level::LevelTheme& theme);
    void StepSpores();

    Engine::Handle<Engine::ParticleSystem> _particlesSpores;
    Engine::Handle<Engine::Transform> _colliderSpores;  ///< The box that the spores stay in.
    Engine::LayerMask _castLayerMask;                   ///< Where to look for receivers when a gust starts or ends.

    bool _startsOn = true;     ///< The cycle begins with the gust, not with the rest.
    float _edgeOffset = 0.5f;  ///< How far from either side the spores set out.
    float _emissionScale = 1.0f;
    float _waveHeight = 0.4f;  ///< How far they wander.

    Engine::Handle<Engine::AreaEffector> _effector;
    bool _disableOverride = false;
    bool _effectorEnabled = false;
    float _windDistance = 0.0f;
    Engine::Vec3 _windEmissionPoint{0.0f};
    float _windSpeed = 0.0f;
    Engine::Vec2 _windAxis{1.0f, 0.0f};

    BOOST_DESCRIBE_CLASS(WindZoneElement, (AbstractElement), (), (),
                         (_particlesSpores, _colliderSpores, _castLayerMask))
};

/// A rectangle with no behaviour of its own: its template hides the spores in it.
class WindMaskElement final : public AbstractElement {
public:
    bool CanRemove() const override { return true; }

    BOOST_DESCRIBE_CLASS(WindMaskElement, (AbstractElement), (), (), ())
};

}
