/*
 * Plays moves in the live level one at a time and reports where each one led. Play waits, aims,
 * makes the gesture and then follows the flight through Land or Rest, and these let time pass
 * through Step, which runs single frames and calls Watch after each. Watch compares footing and
 * hold with the frame before and keeps the shared state, such as _left, _place and _miss, from
 * which Play fills the Outcome; Play therefore resets the per-move part first. Freeze wraps the
 * same Play in a Moment, so that a trial and a real move run through the same steps.
 */
#include "drive/route/Climber.h"

#include "drive/Driver.h"
#include "drive/LiveLevel.h"
#include "drive/route/Proposer.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/Scene.h"
#include "game/GameEngine.h"
#include "game/GameInput.h"
#include "game/camera/CameraController.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "model/GameProgressController.h"
#include "render/grass/GrassRenderer.h"

namespace Drive {
namespace {

using Pelmo::Game::Player;

constexpr int kLongestFlight = 10 * kFramesPerSecond;
constexpr int kLongestLock = 30 * kFramesPerSecond;
// Measured from the height at which Land begins, so a long drop is given up before kLongestFlight
// runs out.
constexpr float kDeepestFall = 16.0f;
constexpr float kHintReach = 0.9f;

/// The least time that a person needs between landing and the next gesture.
int SettleFrames(Footing footing) {
    switch (footing) {
        case Footing::Ground:
        case Footing::Hold: return kSettleFrames;
        case Footing::Blaster: return 12;
        // Air, Exit and Lost need no settling, so Land returns on the first frame that shows one
        // of them.
        default: return 0;
    }
}

// Keeps the hints in their given order and puts before each the collectables below it, which
// relies on the collectables coming in by height. Collectables at 2, 5 and 9 with hints at 6 and
// then 4 give 2, 5, hint 6, hint 4, 9.
std::vector<Goal> MergeGoals(std::vector<Goal> collectables, std::span<const Vec2> hints) {
    std::vector<Goal> goals;
    auto next = collectables.begin();
    for (const Vec2& hint : hints) {
        for (; next != collectables.end() && next->position.y < hint.y; ++next) goals.push_back(*next);
        goals.push_back({.position = hint, .name = "the hint"});
    }
    goals.insert(goals.end(), next, collectables.end());
    // Each goal takes one bit of a GoalSet, by its index here, and at least one bit stays unused.
    if (goals.size() >= std::numeric_limits<GoalSet>::digits) throw Engine::Error("too many hints and collectables");
    return goals;
}

}

Climber::Climber(Driver& driver, const Hints& hints)
    : _driver(driver),
      _engine(&WaitUntilReady(driver)),
      _goals(MergeGoals(Survey::Collectables(*_engine), hints.points)),
      _checkpoints(Survey::Checkpoints(*_engine)) {
    // Waits, flights and world frames are all counted with the constant kFramesPerSecond, so
    // another rate would put every timing off.
    if (driver.options().framesPerSecond != kFramesPerSecond)
        throw Engine::Error("routes are played at {} frames a second", kFramesPerSecond);
    // Once set, _spoilt is not cleared here, so from the first touch CurrentFooting answers Lost
    // for the rest of the climb.
    if (hints.avoidWalls) _engine->player()->EventTouchedWall.Add(this, [this](Player&, Vec2) { _spoilt = true; });
    if (_checkpoints.size() > std::numeric_limits<CheckpointSet>::digits) throw Engine::Error("too many checkpoints");
    _engine->EventCheckpoint.Add(this, [this](Pelmo::Game::GameEngine&, const std::string& id) {
        const auto found = std::ranges::find_if(
            _checkpoints, [&](const Checkpoint& checkpoint) { return id == checkpoint.id.data(); });
        // The bit is the checkpoint's index in _checkpoints, so whoever reads `flowered` must go
        // by the same list in the same order.
        if (found != _checkpoints.end()) _flowered |= CheckpointSet(1) << (found - _checkpoints.begin());
    });
    const auto progress = Pelmo::Model::GameProgressController::existing();
    // What the player's progress already holds counts as reached from the start, so no move is
    // spent on it.
    for (size_t index = 0; index < _goals.size(); ++index) {
        if (progress && progress->IsLoaded() && progress->IsCollected(_goals[index].collectableId))
            _reached |= GoalBit(index);
    }
    // Takes the first footing, hold and place, against which the first move is compared.
    Watch();
}

Moment Climber::Freeze(const std::function<bool()>& ends) {
    if (_driver.options().workerCount > 0) throw Engine::Error("a game with workers cannot be copied");
    // A copy made in the middle of a save would keep the writer's locks for ever.
    Engine::DeviceServices::instance().preferences().Flush();
    Engine::Component* grass = Engine::Scenes::instance().FindComponent<Pelmo::Game::GrassRenderer>();
    return Moment([this, grass, ends](const Trial& trial) {
        // Frame handlers registered outside would otherwise go on running during the trial.
        _driver.EventFrame.Clear();
        _driver.SetDrawing(false);
        // A quarter of a frame's work, and only for the eye.
        if (grass) grass->setEnabled(false);
        Outcome outcome = Play(trial);
        // A look ahead is no move of the climb, so it must not use up what the condition draws on, such as a random
        // number.
        outcome.ends = ends && trial.until != Trial::Until::Proposed && ends();
        return outcome;
    });
}

Outcome Climber::Play(const Trial& trial) {
    const int startFrame = _driver.frame();
    const Vec2 startPlace = _place;
    Outcome outcome{.move = trial.move};
    _left = false;
    _aimedAt.reset();
    _miss = Vec2(0.0f);

    // An early gesture shortens the wait, and the second Step then does nothing: a wait of 30 with
    // lateBy -10 steps 20 frames. With lateBy 10 it steps 30, looks up the target, and steps 10
    // more while the target moves on.
    Step(trial.move.wait + std::min(trial.lateBy, 0));
    // A target with no placement is named by where it is now, so it is looked up before it moves on.
    const bool hasTarget = trial.aim.flightTime > 0.0f;
    const std::optional<Target> target = hasTarget ? Survey::TargetAt(position(), trial.aim.place) : std::nullopt;
    Step(trial.lateBy);
    const bool rests = trial.until == Trial::Until::Rested;
    // A move without a gesture is exempt, since leaving during the wait may be just what it is
    // for.
    if (_left && trial.move.gesture != Gesture::None) {
        // The hold let go, or the level changed, before the gesture: a miss may still be followed down.
        if (rests) {
            Rest(outcome, trial.longestRest, trial.keepingFrames);
            outcome.stance = CurrentStance();
        }
        return outcome;
    }
    // Taken before the gesture, because the camera may have moved by the time the creature lands.
    const Engine::Rect view = _engine->cameraController()->worldRect();
    outcome.gestureFrame = worldFrame();
    outcome.move = Aimed(trial, target);
    MakeGesture(outcome.move);
    if (_left && rests) Rest(outcome, trial.longestRest, trial.keepingFrames);
    if (_left && !rests) Land(/*settle=*/false);

    // Being in view matters for a sling that ends on a hold; other landings pass. The position is
    // read at first contact, before settling can shift it.
    const bool wasAimed = trial.move.gesture == Gesture::Sling && _footing == Footing::Hold;
    outcome.landedInView = !wasAimed || _engine->player()->DidUseJumpBoost() || view.Contains(position());
    // A trial that runs until Landed ends at that first contact, which spares it the settling
    // frames.
    if (_left && !rests && trial.until != Trial::Until::Landed) Land(/*settle=*/true);

    outcome.stance = CurrentStance();
    outcome.frames = _driver.frame() - startFrame;
    outcome.stayed = !_left;
    outcome.cameBack = _left && IsSamePlace(_place, startPlace);
    outcome.miss = _miss;
    if (trial.until == Trial::Until::Proposed) Propose(outcome);
    return outcome;
}

Vec2 Climber::position() const {
    return _engine->player()->rigidBody()->position();
}

int Climber::worldFrame() const {
    return Engine::RoundToInt(_engine->worldTime() * kFramesPerSecond);
}

// The order of the checks decides: a dead or spoilt climb is Lost whatever else holds, and a
// hidden creature reads as in a blaster before its jumps are asked about.
std::optional<Footing> Climber::CurrentFooting() const {
    const Player& player = *_engine->player();
    if (player.IsDead() || _spoilt) return Footing::Lost;
    if (player.IsInExit()) return Footing::Exit;
    if (player.IsHidden()) return Footing::Blaster;
    if (player.CanJump()) return player.jumper()->grabbed() ? Footing::Hold : Footing::Ground;
    if (player.CanDoubleJump()) return Footing::Air;
    return std::nullopt;
}

Stance Climber::CurrentStance() const {
    Stance stance{.footing = _footing.value_or(Footing::Lost), .position = position(), .place = _place};
    stance.hold = _hold;
    stance.holdId = Survey::PlacementIdOf(_hold);
    stance.worldFrame = worldFrame();
    stance.reached = _reached;
    stance.flowered = _flowered;
    // At the exit, a goal whose collecting is still pending is taken off the stance. _reached
    // itself keeps the bit.
    for (size_t index = 0; stance.footing == Footing::Exit && index < _goals.size(); ++index) {
        if (_engine->IsCollectPending(_goals[index].collectableId)) stance.reached &= ~GoalBit(index);
    }
    return stance;
}

// Watching after every single frame catches a hold that is grabbed and let go within one longer
// wait. Zero or fewer frames do nothing.
void Climber::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _driver.Wait(1);
        Watch();
    }
}

void Climber::Watch() {
    const std::optional<Footing> footing = CurrentFooting();
    const Pelmo::Game::IGrabbable* hold = _engine->player()->jumper()->grabbed();
    if (footing != _footing || hold != _hold) {
        _left = true;
        _footing = footing;
        _hold = hold;
        // The place is set when footing or hold changes and then stays, so a moving hold or a
        // drifting flight does not alter it. The later lines win: a token replaces the position in
        // the air, and the start position replaces both in the floor.
        _place = hold ? Survey::PlaceOf(*hold, position()) : position();
        if (footing == Footing::Air) _place = Survey::NearestToken(*_engine, position());
        if (_engine->player()->IsInFloor()) _place = _engine->player()->startPosition();
    }
    // _miss starts as the way from the launch to the aim and shrinks with each closer frame, so it
    // ends as the nearest approach.
    if (_aimedAt && glm::distance(position(), *_aimedAt) < glm::length(_miss)) {
        _miss = position() - *_aimedAt;
        // A hold draws the creature in, which would hide that the flight only grazed it.
        if (_left && hold && IsSamePlace(_place, *_aimedAt)) {
            const Vec2 across = Engine::Perpendicular(Engine::Normalized(_engine->player()->rigidBody()->velocity()));
            // Keeps the part of the miss that lies across the flight. With a miss of (0.3, 0.4)
            // and a velocity straight up, (0.3, 0) remains. Clearing _aimedAt then stops later
            // frames from shrinking it.
            _miss = across * glm::dot(_miss, across);
            _aimedAt.reset();
        }
    }
    NoteGoals();
}

// Hints count in their order: while an earlier one is missing, being near a later one does
// nothing. Collectables count in any order, and a bit once set stays set.
void Climber::NoteGoals() {
    bool hintMissing = false;
    for (size_t index = 0; index < _goals.size(); ++index) {
        const Goal& goal = _goals[index];
        if (_reached & GoalBit(index)) continue;
        const bool isHint = goal.collectableId.empty();
        const bool reached = isHint ? !hintMissing && glm::distance(position(), goal.position) < kHintReach
                                    : _engine->IsCollectPending(goal.collectableId);
        if (reached) _reached |= GoalBit(index);
        hintMissing = hintMissing || (isHint && !reached);
    }
}

Move Climber::Aimed(const Trial& trial, const std::optional<Target>& target) {
    const Aim& aim = trial.aim;
    if (trial.move.gesture != Gesture::Sling || aim.flightTime <= 0.0f) return trial.move;
    const Launch launch = Launch::Of(*_engine);

    // Set even when the move is played as it stands, so that the miss is measured for it too. A
    // moving target is taken where it will be after the flight time.
    _aimedAt = target ? target->PositionIn(aim.flightTime) : aim.place;
    _miss = launch.origin - *_aimedAt;
    if (!trial.aimAgain) return trial.move;

    Move move = launch.MoveFor(launch.VelocityTo(*_aimedAt + aim.offset, aim.flightTime));
    move.wait = trial.move.wait;
    return move;
}

void Climber::MakeGesture(const Move& move) {
    if (move.gesture == Gesture::Sling) Sling(_driver, move.angle, move.strength);
    if (move.gesture == Gesture::Tap) _driver.Tap({0.5f, 0.5f});
    Watch();
}

// A hold may let go, or a blaster fire, while the creature settles; then the flight goes on.
void Climber::Land(bool settle) {
    const float lowest = position().y - kDeepestFall;
    int settled = 0;
    // The count starts again whenever the footing goes, so the settling frames must follow one
    // another. On giving up, _footing may still be empty, which CurrentStance turns into Lost.
    for (int frame = 0; !_footing || (settle && settled < SettleFrames(*_footing)); ++frame) {
        if (frame > kLongestFlight || position().y < lowest) return;
        Step();
        settled = _footing ? settled + 1 : 0;
    }
    // A gesture made while the game locks input would be lost, so the next move waits for the lock
    // to end.
    for (int frame = 0; settle && frame < kLongestLock && Pelmo::Game::GameInput::IsLocked(); ++frame) Step();
}

// A fall ends in the pool, where a death puts the creature back, or on what keeps it for a while with no input. A death
// leaves the creature unseen for a moment, which reads as a blaster, before it is back on its checkpoint or in the
// pool.
void Climber::Rest(Outcome& outcome, int longest, int keeping) {
    int settled = 0;
    const void* keeper = nullptr;
    for (int frame = 0; frame < longest; ++frame) {
        // Stays set once the creature was Lost, and from then on a blaster no longer counts as
        // caught.
        outcome.died = outcome.died || _footing == Footing::Lost;
        const bool caught = !outcome.died && (_footing == Footing::Hold || _footing == Footing::Blaster);
        // A death or the pool leaves no choice, and the creature is put down at once.
        const bool final =
            _footing == Footing::Exit || _footing == Footing::Ground || (outcome.died && _footing == Footing::Hold);
        // `this` stands for having no hold, so that the pool compares equal from frame to frame
        // and differs from any hold.
        const void* holder = _hold ? static_cast<const void*>(_hold) : this;
        // Going from one hold straight to another sets the count to 0, and the new hold starts at
        // 1 on the next frame. Being passed along several holds thus does not add up to rest.
        settled = (final || caught) && (settled == 0 || holder == keeper) ? settled + 1 : 0;
        keeper = holder;
        if (final && settled > SettleFrames(*_footing)) return;
        if (!final && caught && settled > keeping) return;
        Step();
    }
    outcome.restless = true;
}

void Climber::Propose(Outcome& outcome) const {
    constexpr float kHopeOfBlaster = 4.0f;
    std::vector<Proposal> proposals;
    // Nothing can be aimed from inside a blaster, so the one proposal is a tap, with a landing
    // guessed straight above.
    if (_footing == Footing::Blaster) {
        proposals.push_back({.move = {.gesture = Gesture::Tap}, .landing = position() + Vec2(0.0f, kHopeOfBlaster)});
    } else if (_footing && _footing != Footing::Lost && _footing != Footing::Exit) {
        proposals = Proposer(Launch::Of(*_engine), _goals, _reached).Propose();
    }
    outcome.stance.worldState = Survey::WorldStateAround(*_engine, _place);
    outcome.proposalCount = proposals.size();
    std::ranges::copy(proposals, outcome.proposalSlots.begin());
}

}
