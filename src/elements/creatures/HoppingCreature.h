#pragma once

#include <span>

#include "engine/scene/Layers.h"
#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"
#include "game/level/ThemeGroup.h"

namespace Pelmo::Game {
class Player;
class PlayerEyeball;
}

namespace Pelmo::Game::Elements {

/// The base of the player's kin, chasers and guides: a one-eyed blob that hops from hold to hold with a `Jumper` of its
/// own. It keeps the hold that it hangs on from being streamed out, bursts into droplets when it dies, and goes back to
/// its place at a reset. Overrides call the base too.
class HoppingCreature : public AbstractElement, public IKillable, public IRequiresUpdate, public INotifyLevelReset {
public:
    bool IsDead() const override { return _isDead; }
    Jumper* jumper() const { return _jumper; }
    /// Of the body, as of the last physics step.
    Engine::Vec2 position() const;

    void SetTheme(const Level::LevelTheme& theme) override;
    void Step(float deltaTime, float maxY) final;
    void OnLevelReset() override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

protected:
    /// The impulse for each unit of distance. At a jumper's mass any hop then takes about a fifth of a second, in which
    /// it drops by less than a hold reaches.
    static constexpr float kHopStrength = 0.95f;

    void OnSpawn() override;
    void OnDisable() override { LetHoldGo(); }
    /// Each frame, while it is alive and shown in a running level.
    virtual void Live(float deltaTime) = 0;
    /// `placed` when it was put on the hold rather than caught it: being placed makes no sound.
    virtual void OnGrabbed(IGrabbable& hold, bool placed) = 0;
    virtual Level::ThemeGroup eyeGroup() const = 0;

    PlayerEyeball& eyeball() const;
    /// These two need a running level.
    Player& player() const;
    std::span<const Engine::Handle<AbstractElement>> neighbours() const;

    /// Where the hold will be when a hop gets there.
    static Engine::Vec2 AimAt(const IGrabbable& hold);
    /// The element as a hold, unless it is none, is the one held, or lies more than `drop` below.
    IGrabbable* AsNextHold(AbstractElement* element, float drop = 0.0f) const;
    bool IsInReach(Engine::Vec2 point) const { return glm::distance(position(), point) < _jumpDistance; }
    bool IsPathClear(Engine::Vec2 point) const;
    void HopTo(Engine::Vec2 point, float strength = kHopStrength);

    void Look(Engine::Vec2 direction, float deltaTime);
    void Revive() { _isDead = false; }
    void Die();

private:
    void OnWake() override;
    void HandleGrabbed(Jumper& sender, IGrabbable* hold, bool forced);
    void LetHoldGo();
    float radius() const;

    Engine::Handle<PlayerEyeball> _eyeball;
    float _jumpDistance = 2.0f;
    Engine::LayerMask _avoidLayers;  ///< What blocks its hops and its sight.

    Engine::Handle<Jumper> _jumper;
    Engine::Handle<AbstractElement> _heldElement;
    Engine::Handle<const Level::LevelTheme> _theme;
    bool _isDead = false;

    BOOST_DESCRIBE_CLASS(HoppingCreature, (AbstractElement), (), (), (_eyeball, _jumpDistance, _avoidLayers))
};

}
