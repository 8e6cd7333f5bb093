#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"
#include "game/level/configurations/GameplayConfigurations.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Game {
class CollectableParticles;
}

namespace Pelmo::Game::Elements {

/// The base of the elements that hold one of a level's collectable creatures. A touch takes it for this run only: the
/// engine saves it at the player's next grab, and a death before that brings it back.
class AbstractCollectableElement : public Configured<Configurations::CollectableConfiguration>,
                                   public IStateProvider,
                                   public INotifyLevelReset {
public:
    /// In a level; each has a look of its own.
    static constexpr int kCollectableCount = 10;

    int collectableID() const { return _collectableID; }
    void setCollectableID(int number) { _collectableID = number; }
    /// Taken in this run, or saved before it spawned.
    bool IsCollected() const { return _collected || _wasCollected; }

    bool CanRemove() const override { return true; }
    void OnLevelReset() override;

protected:
    void OnSpawn() override { EnsureId(); }
    void OnDisable() override;
    PELMO_DYNAMIC_FIELDS(AbstractElement, _collectableID)

    /// Takes over the state's flag, and looks the element up in the saved progress.
    void RestoreCollected(bool collected);
    bool collected() const { return _collected; }
    bool wasCollected() const { return _wasCollected; }
    /// Collectables exist only in the default challenge.
    bool IsInChallenge() const;

    void PlayCreature(Engine::SkeletonAnimation& rig) const;
    /// Borrows a sparkle, unless one is held, and lays it over the creature.
    void PlaceParticles(const Level::LevelTheme& theme, const Engine::Transform& creature);
    CollectableParticles* particles() const;
    AnimationController& scaleAnimation() const;
    /// Does nothing when it is already collected.
    void Take();

private:
    Engine::Handle<AnimationController> _scaleAnimation;
    int _collectableID = 0;

    bool _collected = false;
    bool _wasCollected = false;
    Engine::Handle<CollectableParticles> _particles;

    BOOST_DESCRIBE_CLASS(AbstractCollectableElement, (AbstractElement), (), (), (_scaleAnimation))
};

}
