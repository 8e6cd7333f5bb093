/*
 * Defines the watchers for single feats and builds the full set of them. A typical one gathers
 * facts in early handlers, such as a jump or a touch of a wall, and judges them in a later one,
 * often the next grab. Flags are cleared by a grab, a death or a retry, so that one attempt does
 * not count towards another. Watchers share no state with each other and end by calling Complete.
 */
#include "game/achievements/GameplayAchievements.h"

#include "elements/creatures/BobbitElement.h"
#include "elements/creatures/ChaserController.h"
#include "elements/creatures/ChaserElement.h"
#include "elements/hazards/DeathProjectile.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/GameEngine.h"
#include "game/level/LevelData.h"
#include "game/level/RegisterState.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"

namespace Pelmo::Game::Achievements {
namespace {

using namespace Engine;
using Elements::BobbitElement;

using ColliderBuffer = std::array<Collider*, 10>;

// The cosine of the angle between the two, whatever their lengths: 1 for the same direction, 0 for
// a right angle, -1 for opposite ones. A limit of 0.9 is about 26 degrees.
float Alignment(Vec2 a, Vec2 b) {
    return glm::dot(Normalized(a), Normalized(b));
}

constexpr Vec2 kUp{0.0f, 1.0f};

/// Glance off a wall on the way up, onto a higher hold.
class WallRiderAchievement final : public AbstractGameplayAchievement {
    /// Directions more alike than this are no rebound.
    static constexpr float kStraight = 0.9f;

    std::string_view id() const override { return "wallRider"; }
    void HandleJump(Vec2 position) override { _jumpPosition = position; }
    void HandleDead() override { _touchedWall = false; }

    void HandleTouchedWall(Vec2 contact) override {
        _touchedWall = true;
        _contact = contact;
        // Kept to be compared with the velocity at the grab, which shows whether the flight was
        // turned at all.
        _velocity = player().rigidBody()->velocity();
    }

    void HandleGrabbed(IGrabbable& hold) override {
        // The flag is cleared by every grab, even one that is then turned down, so a touch counts
        // only towards the very next hold.
        if (!std::exchange(_touchedWall, false) || player().DidUseJumpBoost()) return;
        const Vec2 toWall = _contact - _jumpPosition;
        const Vec2 toHold = Vec2(hold.jumpFromPosition()) - _contact;
        // Both must hold for a scrape: the velocity has kept its direction since the touch, and
        // the hold lies almost straight above the contact.
        const bool scraped =
            Alignment(_velocity, player().rigidBody()->velocity()) >= kStraight && Alignment(kUp, toHold) >= kStraight;
        // From (0, 0) by a contact at (3, 4) to a hold at (0, 8), the directions are (3, 4) and
        // (-3, 4), with an alignment of 7 / 25 = 0.28: a rebound. A hold at (6, 8) gives 1, a
        // straight line.
        if (toWall.y > 0.0f && toHold.y > 0.0f && !scraped && Alignment(toWall, toHold) < kStraight) Complete();
    }

    bool _touchedWall = false;
    Vec2 _contact{0.0f};
    Vec2 _velocity{0.0f};
    Vec2 _jumpPosition{0.0f};
};

/// Come to rest on a wall.
class PerfectLandingAchievement final : public AbstractGameplayAchievement {
    std::string_view id() const override { return "perfectLanding"; }
    // Leaving the wall does not clear the flag. It stands until a grab or a death, and a push
    // before either completes the feat.
    void HandleTouchedWall(Vec2) override { _touchingWall = true; }
    void HandleGrabbed(IGrabbable&) override { _touchingWall = false; }
    void HandleDead() override { _touchingWall = false; }
    void HandlePushed() override {
        if (_touchingWall) Complete();
    }

    bool _touchingWall = false;
};

/// Reach a level's highest hold, then fall back into the pool.
class TopToBottomAchievement final : public AbstractGameplayAchievement {
    static constexpr std::string_view kLevelID = "15F150B3721";

    std::string_view id() const override { return "topToBottom"; }
    bool Applies() const override { return engine().levelID() == kLevelID; }
    void HandleDead() override { _reachedTop = false; }
    void HandleRetry(bool) override { _reachedTop = false; }
    // A later grab of a lower hold leaves the flag set, so the way down may lead over other holds.
    void HandleGrabbed(IGrabbable& hold) override {
        const auto* element = dynamic_cast<const AbstractElement*>(&hold);
        if (element && element->id() == level().highestGrabbable()) _reachedTop = true;
    }
    void HandleInFloor() override {
        if (_reachedTop) Complete();
    }

    bool _reachedTop = false;
};

/// Run one particular time trial very fast.
class SuperTimeAchievement final : public AbstractGameplayAchievement {
    static constexpr std::string_view kLevelID = "15F150B2D7F";
    static constexpr float kMaxTime = 20.0f;

    std::string_view id() const override { return "superTime"; }
    bool Applies() const override { return engine().challengeType() == ChallengeType::Time; }
    void HandleComplete() override {
        // The level is matched here and not in Applies, so in other time trials the watcher
        // listens without result. A time of exactly 20 still counts.
        if (engine().levelID() == kLevelID && engine().time() <= kMaxTime) Complete();
    }
};

/// Jump high and nearly straight up, from one hold to another.
class LongJumpAchievement final : public AbstractGameplayAchievement {
    static constexpr float kMinRise = 5.0f;
    static constexpr float kMinSteepness = 0.85f;

    std::string_view id() const override { return "longJump"; }
    void HandleJump(Vec2 position) override { _jumpPosition = position; }
    void HandleDead() override { _wasReset = true; }

    void HandleGrabbed(IGrabbable& hold) override {
        // The jump and the last hold are taken and replaced before any test, so a grab that is
        // turned down leaves nothing behind for the next one.
        const auto from = std::exchange(_jumpPosition, std::nullopt);
        const bool sameHold = std::exchange(_lastGrab, &hold).get() == &hold;
        // The reset flag is tested first so that it is cleared whatever the other conditions say.
        // A grab with no jump before it, or of the same hold again, earns nothing.
        if (std::exchange(_wasReset, false) || !from || sameHold || player().DidUseJumpBoost()) return;
        const Vec2 jump = Vec2(hold.jumpFromPosition()) - *from;
        // A jump of (2, 6) rises 6 with a steepness of 6 / 6.32 = 0.95 and counts. One of (4, 6)
        // rises as far, but 6 / 7.21 = 0.83 is too flat.
        if (jump.y >= kMinRise && Alignment(jump, kUp) > kMinSteepness) Complete();
    }

    // True from the start, so the first grab only sets the hold to jump from.
    bool _wasReset = true;
    std::optional<Vec2> _jumpPosition;
    Handle<IGrabbable> _lastGrab;
};

/// Jump only when a worm's lunge is about to land, and live.
class BobbitChickenAchievement final : public AbstractGameplayAchievement {
    static constexpr float kDodgeRadius = 1.6f;

    std::string_view id() const override { return "bobbitChicken"; }
    bool Applies() const override { return level().HasBobbits(); }
    void HandleDead() override { _active = false; }
    void HandleGrabbed(IGrabbable&) override {
        // Reaching a hold is the proof of having lived, since a death clears the flag first.
        if (_active) Complete();
    }

    void HandleJump(Vec2 position) override {
        if (player().DidUseJumpBoost()) return;
        ColliderBuffer buffer{};
        for (const Collider* near : Physics::OverlapCircle(position, kDodgeRadius, LayerMask::Of("Death"), buffer)) {
            // The collider may belong to a part of the worm, so the search goes up through its
            // parents.
            const auto* worm = near->object().GetComponentInParent<BobbitElement>();
            // Being near is not enough: the worm must be attacking at the moment of the jump.
            if (worm && worm->state() == BobbitElement::State::Attacking) _active = true;
        }
    }

    bool _active = false;
};

/// Leave every chaser that is on the hunt far below.
class OutrunChaserAchievement final : public AbstractGameplayAchievement {
    static constexpr float kOutrunDistance = 12.5f;

    std::string_view id() const override { return "outrunChaser"; }
    bool Applies() const override { return level().HasChasers(); }

    void HandleGrabbed(IGrabbable& hold) override {
        const auto chasers = ChaserController::instance();
        if (!chasers || !chasers->IsChasingPlayer()) return;
        const Vec2 here = hold.jumpFromPosition();
        bool outran = false;
        for (const auto& chaser : chasers->chasing()) {
            // Stale entries and chasers that have given up neither help nor spoil the feat.
            if (!chaser || !chaser->IsChasing()) continue;
            const Vec2 body = Handle(chaser->object().GetComponentInChildren<Jumper>())->rigidBody()->position();
            // One chaser that is too close, or not below the hold, spoils the feat for all, hence
            // a return and not a continue. Straight below a hold at height 20, a chaser at 7 is 13
            // away and outrun, while one at 8 is 12 away and is not.
            if (body.y >= here.y || glm::distance(body, here) < kOutrunDistance) return;
            outran = true;
        }
        // A chase that only a stale or destroyed chaser still stands for earns nothing.
        if (outran) Complete();
    }
};

// Saved with the snapshot, so that a resumed run still knows of an earlier touch.
struct AvoidSidesAchievementState {
    bool touchedWall = false;
};
BOOST_DESCRIBE_STRUCT(AvoidSidesAchievementState, (), (touchedWall))
PELMO_REGISTER_STATE(AvoidSidesAchievementState, "Pelmo.Game.Achievements.AvoidSidesAchievementState");

/// Climb one particular level without touching a wall. A touch that a checkpoint undoes does not count.
class AvoidSidesAchievement final : public AbstractGameplayAchievement {
    static constexpr std::string_view kLevelID = "1640312928C";

    std::string_view id() const override { return "avoidSides"; }
    bool Applies() const override { return engine().levelID() == kLevelID; }
    void HandleTouchedWall(Vec2) override { _touchedWall = true; }
    void HandleCheckpoint() override { _lastCheckpointState = _touchedWall; }
    void HandleRetry(bool fromCheckpoint) override {
        // A retry from the start clears the flag. One from a checkpoint takes the value noted
        // there: a touch made after it is forgotten, one made before it stays. If this watcher has
        // noted none, as after a restored state, the current value is kept.
        _touchedWall = fromCheckpoint && _lastCheckpointState.value_or(_touchedWall);
    }
    void HandleReachedExit() override {
        if (!_touchedWall) Complete();
    }

    State GetState() const override { return AvoidSidesAchievementState{_touchedWall}; }
    void SetState(const State& state) override {
        // A state of another type leaves the flag as it is.
        if (const auto* stored = state.As<AvoidSidesAchievementState>()) _touchedWall = stored->touchedWall;
    }

    bool _touchedWall = false;
    std::optional<bool> _lastCheckpointState;
};

/// Bank off a wall just above a deadly ball, onto a higher hold.
class DodgeBulletAchievement final : public AbstractGameplayAchievement {
    static constexpr Vec2 kSize{3.5f, 2.0f};
    static constexpr Vec2 kOffset{0.0f, -0.9f};

    std::string_view id() const override { return "dodgeBullet"; }
    bool Applies() const override { return level().HasSpitters(); }
    void HandleDead() override { _dodgedBullet = false; }

    void HandleTouchedWall(Vec2 contact) override {
        _touchY = contact.y;
        ColliderBuffer buffer{};
        // The centre is shifted down by 0.9, so the box reaches further below the player than
        // above.
        const Vec2 below = player().rigidBody()->position() + kOffset;
        // Overwritten by each touch, so the last wall before the grab decides.
        _dodgedBullet = std::ranges::any_of(Physics::OverlapBox(below, kSize, 0.0f, LayerMask::Of("Death"), buffer),
                                            [](const Collider* near) { return near->GetComponent<DeathProjectile>(); });
    }

    void HandleGrabbed(IGrabbable& hold) override {
        const float y = hold.jumpFromPosition().y;
        // The last height is replaced on every grab. After a hold at 4 and a touch at 6, a hold at
        // 7 is higher, but one at 5 is not, being below the touch.
        const bool higher = y > std::exchange(_lastY, y) && y > _touchY;
        if (std::exchange(_dodgedBullet, false) && higher && !player().DidUseJumpBoost()) Complete();
    }

    bool _dodgedBullet = false;
    float _lastY = 0.0f;
    float _touchY = 0.0f;
};

// Makes one watcher of each listed type, in the order of the list.
template <class... Watchers>
std::vector<std::unique_ptr<AbstractGameplayAchievement>> Make() {
    std::vector<std::unique_ptr<AbstractGameplayAchievement>> watchers;
    (watchers.push_back(std::make_unique<Watchers>()), ...);
    return watchers;
}

}

// A new watcher has to be listed here to be made at all. Nothing is filtered at this point; the
// controller does that through Setup.
std::vector<std::unique_ptr<AbstractGameplayAchievement>> MakeGameplayAchievements() {
    return Make<WallRiderAchievement, PerfectLandingAchievement, TopToBottomAchievement, SuperTimeAchievement,
                LongJumpAchievement, BobbitChickenAchievement, OutrunChaserAchievement, AvoidSidesAchievement,
                DodgeBulletAchievement>();
}

}
