/*
 * Connects a watcher to the events of the player, its jumper and the engine, and passes each on to
 * a virtual handler. One owner object stands behind all the subscriptions, so dropping it ends
 * them together.
 */
#include "game/achievements/AbstractGameplayAchievement.h"

#include "game/GameEngine.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "model/SocialController.h"

namespace Pelmo::Game::Achievements {

bool AbstractGameplayAchievement::Setup(GameEngine& engine, Player& player) {
    _engine = &engine;
    _player = &player;
    // The handles are set before this question because overrides of Applies read the engine and
    // its level.
    if (!Applies()) return false;

    _subscriptions = std::make_unique<Engine::Object>();
    const Engine::Object* owner = _subscriptions.get();
    player.EventJump.Add(owner, [this](auto&, auto*, Engine::Vec2 position, auto) { HandleJump(position); });
    player.EventTouchedWall.Add(owner, [this](auto&, Engine::Vec2 contact) { HandleTouchedWall(contact); });
    player.EventDead.Add(owner, [this](auto&&...) { HandleDead(); });
    player.EventInFloor.Add(owner, [this](auto&) { HandleInFloor(); });
    player.EventReachedExit.Add(owner, [this](auto&) { HandleReachedExit(); });
    player.jumper()->EventGrabbed.Add(owner, [this](auto&, IGrabbable* hold, bool) {
        // The event can come without a hold, while the handler takes a reference.
        if (hold) HandleGrabbed(*hold);
    });
    player.jumper()->EventPushed.Add(owner, [this](auto&&...) { HandlePushed(); });
    engine.EventComplete.Add(owner, [this](auto&) { HandleComplete(); });
    engine.EventCheckpoint.Add(owner, [this](auto&&...) { HandleCheckpoint(); });
    // A checkpoint's id that is not empty marks a retry from that checkpoint; an empty one is a
    // retry from the start.
    engine.EventRetry.Add(owner, [this](auto&, const std::string& checkpoint) { HandleRetry(!checkpoint.empty()); });
    return true;
}

void AbstractGameplayAchievement::Complete() {
    // Listening ends before the report, so later events cannot report the feat again. The watcher
    // itself lives on.
    Destroy();
    Model::SocialController::instance()->ReportAchievement(std::string(id()), 1.0f, true);
}

const Level::LevelData& AbstractGameplayAchievement::level() const {
    return *Engine::Handle(engine().spawner()->level());
}

}
