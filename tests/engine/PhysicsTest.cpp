/*
 * Exercises the physics world through whole scenes: bodies, colliders, triggers, joints, effectors
 * and queries. Place spawns an object from JSON and gives it a Witness, Ball builds a small round
 * body on top of that, and RunFrames moves time on. The tests then compare positions and
 * velocities with values worked out by hand, and compare the contacts each Witness has written
 * down. Taking that list empties it, so each check covers only what happened since the last one.
 */
#include "engine/physics/Physics.h"

#include <array>

#include "engine/physics/AreaEffector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SpringJoint.h"
#include "support/EngineFixture.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using Names = std::vector<std::string>;

/// Writes down the contacts of its object: "+name" for an enter and "-name" for an exit.
class Witness final : public Component {
public:
    // Hands over the list and leaves an empty one behind, so a later check does not see the same
    // contacts again.
    Names Take() { return std::exchange(_heard, {}); }

    // Runs inside the enter message, after the name is written down, so a test can change the
    // scene or throw in the middle of contact handling.
    std::function<void(Collider&)> onEnter;
    // Counts trigger and collision stays together.
    int stays = 0;
    // Like the relative velocity below, this keeps the value from the latest collision enter;
    // trigger contacts leave both as they are.
    Vec2 normal{0.0f};
    Vec2 relativeVelocity{0.0f};

private:
    void OnTriggerEnter(Collider& other) override {
        _heard.push_back("+" + other.object().name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { _heard.push_back("-" + other.object().name()); }
    void OnCollisionEnter(const Collision& collision) override {
        normal = collision.normal;
        relativeVelocity = collision.relativeVelocity;
        // Collisions go through the trigger handlers, so both kinds are listed in the same way and
        // both run the hook.
        OnTriggerEnter(collision.collider);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { OnTriggerExit(collision.collider); }

    Names _heard;
};

class PhysicsTest : public EngineFixture {
protected:
    SceneObject& Place(const std::string& name, Vec2 at, const std::string& components,
                       const std::string& layer = "Default") {
        // Doubled braces are literal ones for fmt. The components text goes in between them, so it
        // must be a list of JSON members without braces of its own.
        SceneObject& object = Spawn(fmt::format(R"({{"position": [{}, {}, 0], "layer": "{}", "components": {{{}}}}})",
                                                at.x, at.y, layer, components));
        object.setName(name);
        // Added after the spawn and before any frame runs, so that no contact found by a later
        // step is missed.
        object.AddComponent<Witness>();
        return object;
    }

    // With a mass of 0.2 an impulse of 1 changes the speed by 5. The radius of 0.2 is what the
    // resting positions in the tests are worked out from.
    RigidBody& Ball(Vec2 at, Vec2 velocity = {}, float gravityScale = 1.0f, const std::string& layer = "Default") {
        auto& body = Place("ball", at, R"("RigidBody": {"_mass": 0.2}, "CircleCollider": {"_radius": 0.2})", layer)
                         .RequireComponent<RigidBody>();
        body.setVelocity(velocity);
        body.setGravityScale(gravityScale);
        return body;
    }

    static Witness& Of(const SceneObject& object) { return object.RequireComponent<Witness>(); }
};

// Reaches 1 unit from its centre each way, and as a trigger it reports contacts without stopping
// anything.
constexpr const char* kZone = R"("BoxCollider": {"_size": [2, 2], "_isTrigger": true})";
// A U shape: the floor of the hollow is at y = 0 between x = -1 and 1, the walls are 1 thick and
// end at y = 2.
constexpr const char* kCup = R"("PolygonCollider": {"_points": [[-2, 2], [-1, 2], [-1, 0], [1, 0], [1, 2], [2, 2],
                                                                [2, -1], [-2, -1]]})";

TEST_F(PhysicsTest, ImpulsesActAtOnceAndForcesForOneStep) {
    RigidBody& ball = Ball({0, 0}, {}, 0.0f);
    ball.AddImpulse({1, 0});
    // Read before any frame has run, so the impulse must change the velocity within the call.
    EXPECT_FLOAT_EQ(ball.velocity().x, 5.0f);
    ball.AddForce({0, 12});
    RunFrames(30);
    // A force of 12 on a mass of 0.2 speeds up by 60 a second, which is 1 over a single step of
    // 1/60. Were the force kept for all 30 frames, the result would be 30.
    EXPECT_NEAR(ball.velocity().y, 1.0f, 1e-4f);
    EXPECT_NEAR(ball.position().x, 2.5f, 0.1f);

    ball.SetIsKinematic(true);
    ball.setVelocity({});
    ball.setGravityScale(1.0f);
    ball.AddImpulse({1, 0});
    RunFrames(2);
    // A kinematic body takes neither the impulse nor gravity, so its velocity stays exactly zero.
    EXPECT_EQ(ball.velocity(), Vec2(0.0f));
    EXPECT_THROW(ball.setVelocity({NAN, 0}), Error);
}

TEST_F(PhysicsTest, ABodyLandsInAConcaveShapeSleepsAndFallsWhenItIsTakenAway) {
    SceneObject& cup = Place("cup", {0, 0}, kCup);
    RigidBody& ball = Ball({0, 3});
    RunFrames(120);
    // The ball rests with its centre one radius above the floor of the hollow. Were the cup filled
    // out to its convex hull, the ball would stop above y = 2.
    EXPECT_NEAR(ball.position().y, 0.2f, 0.03f);
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_EQ(Of(ball.object()).Take(), Names{"+cup"});
    // The normal points towards the object that is told: up for the ball, down for the cup.
    EXPECT_NEAR(Of(ball.object()).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(Of(cup).normal.y, -1.0f, 1e-3f);
    // A fall of 2.8 units ends at about the square root of 2 * 9.81 * 2.8, or 7.4. The cup sees
    // the ball's velocity less its own, hence the minus sign.
    EXPECT_NEAR(Of(cup).relativeVelocity.y, -7.4f, 0.3f) << "the speed from before the impact";

    // The ball is asleep by now, so removing its support has to wake it or it would hang in the
    // air.
    cup.SetActive(false);
    RunFrames(40);
    EXPECT_LT(ball.position().y, -1.0f);
    EXPECT_EQ(Of(ball.object()).Take(), Names{"-cup"});
    // The cup was off when the contact ended, so it hears of no exit, while the ball does.
    EXPECT_EQ(Of(cup).Take(), Names{"+ball"});
}

TEST_F(PhysicsTest, AFastBodyIsStoppedByEitherSideOfAnEdgeAndSkipsNoThinTrigger) {
    Place("wall", {0, 0}, R"("EdgeCollider": {"_points": [[0, -9], [0, 9]], "_edgeRadius": 0.3})");
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& wire = Place("wire", {side * 3.5f, 0}, R"("EdgeCollider": {"_points": [[0, -9], [0, 9]],
                                                                                "_isTrigger": true})");
        // At 60 units a second the ball moves 1 unit a step. Looked at only between steps it would
        // be at 4 and then at 3, half a unit either side of the wire, so the path between has to
        // be tested too.
        RigidBody& ball = Ball({side * 6, 0}, {side * -60, 0}, 0.0f);
        RunFrames(20);
        // The edge radius of 0.3 and the ball's 0.2 keep the centre 0.5 from the line, on
        // whichever side it came from.
        EXPECT_NEAR(ball.position().x, side * 0.5f, 0.03f);
        EXPECT_EQ(Of(wire).Take(), (Names{"+ball", "-ball"}));
    }
}

TEST_F(PhysicsTest, AColliderOfManyPiecesEntersOnceEvenWhileItChangesShape) {
    auto& ground = Place("ground", {0, 0}, R"("EdgeCollider": {})").RequireComponent<EdgeCollider>();
    RigidBody& ball = Ball({-1, 0.2f}, {4, 0});
    for (int frame = 0; frame < 30; ++frame) {
        std::vector<Vec2> points;
        // Points lie 0.25 apart from x = -5, and each frame adds one at the far end. The ball
        // crosses many joints while the whole shape is being replaced.
        for (int i = -20; i < 20 + frame; ++i) points.emplace_back(i * 0.25f, 0.0f);
        ground.setPoints(points);
        RunFrames(1);
    }
    EXPECT_GT(ball.position().x, 0.0f);
    // One enter and no exit: contacts are told per collider, not per piece, and a new shape does
    // not end a contact that still holds.
    EXPECT_EQ(Of(ball.object()).Take(), Names{"+ground"});
    EXPECT_GT(Of(ball.object()).stays, 25);
}

TEST_F(PhysicsTest, TriggersNeedNoDynamicBody) {
    SceneObject& zone = Place("zone", {0, 0}, kZone);
    SceneObject& post = Place("post", {0.5f, 0}, R"("CircleCollider": {"_radius": 0.1, "_isTrigger": true})");
    auto& shot = Place("shot", {-5, 0.7f}, R"("RigidBody": {"_kinematic": true}, "CircleCollider": {"_radius": 0.1})")
                     .RequireComponent<RigidBody>();
    RunFrames(4);
    EXPECT_EQ(Of(zone).Take(), Names{"+post"});
    EXPECT_EQ(Of(post).Take(), Names{"+zone"});
    EXPECT_GE(Of(zone).stays, 2);

    shot.MovePosition({-1, 0.7f});
    // The post is set down outside the zone, whose side is at x = 1, while the shot is moved to
    // its left side at x = -1.
    post.transform().setPosition(Vec2(2.5f, 0));
    RunFrames(3);
    // The order matters here: the exit is told before the enter.
    EXPECT_EQ(Of(zone).Take(), (Names{"-post", "+shot"}));
    EXPECT_NEAR(shot.transform().position().x, -1.0f, 1e-3f);

    zone.transform().setLocalScale({0.3f, 3.0f});
    // Scaled to half sizes of 0.3 and 3 and then turned, the zone reaches 3 along x and 0.3 along
    // y. That takes in the post at (2.5, 0) and leaves out the shot at y = 0.7.
    zone.transform().setRotation(90.0f);
    RunFrames(2);
    EXPECT_EQ(Of(zone).Take(), (Names{"-shot", "+post"}));
}

TEST_F(PhysicsTest, AContactMayDestroyOrSwitchOffWhatItIsAbout) {
    // A handle rather than a reference, because the object is destroyed during the test and the
    // handle then tests as false.
    const Handle<SceneObject> first = &Place("first", {0, 0}, kZone, "Zone");
    SceneObject& second = Place("second", {0, 0}, kZone, "Zone");
    RigidBody& ball = Ball({0, 5}, {}, 0.0f);
    RunFrames(2);
    // Throws away whatever the zones have heard so far, so the checks below are about the ball
    // alone.
    Of(second).Take();
    // The ball enters both zones in the same step, and the first zone is told first. Its hook
    // switches the ball off, destroys its own object, adds a body and throws, all while other
    // contacts of that step are still to be told.
    Of(*first).onEnter = [&](Collider& other) {
        other.object().SetActive(false);
        first->Destroy();
        Ball({9, 9});
        throw Error("gone wrong");
    };

    ball.setPosition({0, 0});
    RunFrames(3);
    EXPECT_FALSE(first);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The ball was switched off before its own turn came, so it hears nothing.
    EXPECT_EQ(Of(ball.object()).Take(), Names{});
    EXPECT_EQ(Of(second).Take(), Names{}) << "no exit from a ball that never entered";

    ball.object().SetActive(true);
    RunFrames(2);
    // The ball has not moved, so switching it on again counts as a fresh enter.
    EXPECT_EQ(Of(second).Take(), Names{"+ball"});
}

TEST_F(PhysicsTest, OnlyLayersThatMeetTouch) {
    // Each pair is named from one side only and must hold for both. The pairs left out, such as
    // Solid with Zone, must not touch.
    assets.Add("PhysicsSettings", "Physics", R"({"meets": {"Wall": ["Solid"], "Ghost": ["Zone"]}})");
    Place("wall", {0, 0}, R"("BoxCollider": {"_size": [9, 1]})", "Wall");
    Place("zone", {0, 1}, R"("BoxCollider": {"_size": [9, 2], "_isTrigger": true})", "Zone");
    RigidBody& solid = Ball({-2, 1}, {}, 1.0f, "Solid");
    RigidBody& ghost = Ball({2, 1}, {}, 1.0f, "Ghost");
    RunFrames(60);
    EXPECT_EQ(Of(solid.object()).Take(), Names{"+wall"});
    // The ghost falls through the wall and out below the zone, whereas the solid ball lies inside
    // the zone without hearing of it.
    EXPECT_EQ(Of(ghost.object()).Take(), (Names{"+zone", "-zone"}));
}

TEST_F(PhysicsTest, ASpringCarriesABodyAlongAndSurvivesItsAnchor) {
    auto& anchor = Place("anchor", {0, 0}, R"("RigidBody": {"_kinematic": true})").RequireComponent<RigidBody>();
    SceneObject& bob = Place("bob", {0.5f, 0.2f}, R"("RigidBody": {"_mass": 0.2, "_drag": 5},
                                                     "SpringJoint": {"_frequency": 4, "_dampingRatio": 0.3})");
    auto& spring = bob.RequireComponent<SpringJoint>();
    spring.setConnectedBody(&anchor);
    RunFrames(1);
    EXPECT_GT(bob.transform().position().x, 0.3f) << "it is a spring, not a rod";
    RunFrames(180);

    for (int frame = 1; frame <= 60; ++frame) {
        // Over one second the anchor goes 2 units to the right while the joint's point on it
        // climbs 1 unit, so the bob has to end near (2, 1).
        anchor.MovePosition({frame / 30.0f, 0});
        spring.setConnectedAnchor({0, frame / 60.0f});
        RunFrames(1);
    }
    EXPECT_LT(glm::distance(bob.transform().position2D(), Vec2(2, 1)), 0.12f);

    auto& body = bob.RequireComponent<RigidBody>();
    body.SetIsKinematic(true);
    body.setVelocity({});
    const Vec2 pinned = body.position();
    RunFrames(5);
    // The spring still pulls, but a kinematic body must not give way to it, not even by a rounding
    // error.
    EXPECT_EQ(body.position(), pinned);
    body.SetIsKinematic(false);
    RunFrames(1);

    anchor.object().Destroy();
    RunFrames(60);
    // With the anchor gone the bob falls freely. Its drag of 5 holds it to about 2 units a second,
    // still enough to get from y = 1 to below 0 within a second.
    EXPECT_LT(bob.transform().position().y, 0.0f);
}

TEST_F(PhysicsTest, AFieldPushesAndSlowsOnlyWhileItIsOnAndOverlapped) {
    auto& field = Place("wind", {0, 0}, R"("BoxCollider": {"_size": [40, 2], "_isTrigger": true},
                                           "AreaEffector": {"_forceAngle": 180, "_forceMagnitude": 2, "_drag": 5})")
                      .RequireComponent<AreaEffector>();
    RigidBody& inside = Ball({0, 0}, {}, 0.0f);
    RigidBody& outside = Ball({0, 5}, {}, 0.0f);
    RunFrames(120);
    // A force of 2 on a mass of 0.2 gives 10 a second towards -x, and a drag of 5 balances that at
    // a speed of 2.
    EXPECT_NEAR(inside.velocity().x, -2.0f, 0.01f);
    EXPECT_EQ(outside.velocity(), Vec2(0.0f));

    field.setEnabled(false);
    inside.setVelocity({1, 0});
    RunFrames(10);
    // Compared exactly: once the field is off, neither its push nor its drag may leave a trace.
    EXPECT_EQ(inside.velocity(), Vec2(1, 0));
}

TEST_F(PhysicsTest, MotionIsEvenInSlowMotionAndOnAFastDisplay) {
    for (const auto& [scale, rate] : {std::pair(0.05f, 60.0), std::pair(1.0f, 144.0), std::pair(1.0f, 45.0)}) {
        const Transform& shown = Ball({0, 0}, {6, 0}, 0.0f).transform();
        Time::setTimeScale(scale);
        // Lets the motion settle before it is measured.
        RunFrames(45, 1.0 / rate);
        for (int frame = 0; frame < 60; ++frame) {
            const float before = shown.position().x;
            RunFrames(1, 1.0 / rate);
            // The transform has to move by the same amount each frame, for example 6 / 144 at full
            // speed. Copying the body's position after each physics step of 1/60 would make it
            // stand still in some frames and jump in others.
            ASSERT_NEAR(shown.position().x - before, 6 * scale / rate, 1e-4) << scale << " at " << rate;
        }
        // The next ball starts from the same place, so this one has to be out of its way.
        shown.object().SetActive(false);
    }
}

TEST_F(PhysicsTest, QueriesSeeTheWorldAsItIsNow) {
    SceneObject& cup = Place("cup", {0, 0}, kCup, "Wall");
    SceneObject& zone = Place("zone", {50, 0}, kZone);
    Place("rope", {0, 8}, R"("EdgeCollider": {"_points": [[-1, 0], [0, 0], [1, 0]], "_edgeRadius": 0.5})");
    // No frame runs between this move and the queries, so they must take in changed transforms
    // themselves.
    zone.transform().setPosition(Vec2(0, 5));

    std::array<CastHit, 2> buffer;
    // The direction has a length of 3, yet distances come back in world units. The ray meets the
    // rope at its middle joint, and its two pieces must still count as one hit.
    const auto hits = Physics::Raycast({0, 10}, {0, -3}, Physics::kUnlimited, {}, buffer);
    ASSERT_EQ(hits.size(), 2u) << "the farthest does not fit";
    // From y = 10 to the rope's rounded top at 8.5. The zone follows at distance 4, and the cup at
    // 10 is dropped.
    EXPECT_FLOAT_EQ(hits[0].distance, 1.5f);
    EXPECT_EQ(&hits[1].collider->object(), &zone);

    const auto side = Physics::CircleCast({0, 1}, 0.25f, {1, 0}, 5, LayerMask::Of("Wall"));
    ASSERT_TRUE(side);
    // The circle's centre stops its radius short of the wall at x = 1, while the point reported
    // lies on the wall itself.
    EXPECT_FLOAT_EQ(side->distance, 0.75f);
    EXPECT_EQ(side->point, Vec2(1, 1));
    EXPECT_EQ(side->normal, Vec2(-1, 0));
    // A ray that starts inside a solid shape hits it at once.
    EXPECT_EQ(Physics::Raycast({1.5f, 1}, {0, 1}, 1, {})->distance, 0.0f);
    // The line runs right through the zone, which is skipped because the false leaves triggers
    // out.
    EXPECT_FALSE(Physics::Linecast({0, 3}, {0, 7}, {LayerMask::All(), false}));
    // No direction means no hit, even from within the zone, and the same goes for a line of no
    // length.
    EXPECT_FALSE(Physics::Raycast({0, 5}, {0, 0}, 1, {}));
    EXPECT_FALSE(Physics::Linecast({0, 5}, {0, 5}, {}));

    std::array<Collider*, 4> found{};
    EXPECT_FALSE(Physics::OverlapPoint({0, 1}, {}));
    EXPECT_TRUE(Physics::OverlapPoint({1.5f, 1}, {}));
    // The hollow's floor and walls are all 1 away, so a radius of 0.9 touches nothing, although
    // the cup's bounding box surrounds it.
    EXPECT_EQ(Physics::OverlapCircle({0, 1}, 0.9f, {}, found).size(), 0u);
    // Turned by 90 degrees the long box stands upright from y = -6 to 14 and crosses cup, zone and
    // rope.
    EXPECT_EQ(Physics::OverlapBox({0, 4}, {20, 0.1f}, 90, {}, found).size(), 3u);
    cup.SetActive(false);
    EXPECT_EQ(Physics::OverlapBox({0, 4}, {20, 0.1f}, 90, {}, found).size(), 2u);
}

TEST_F(PhysicsTest, DegenerateShapesAreHarmless) {
    for (const char* shape : {
             R"("CircleCollider": {"_radius": -1})",
             R"("BoxCollider": {"_size": [0, 0]})",
             R"("BoxCollider": {"_size": [4, 0.006]})",
             R"("EdgeCollider": {"_points": [[0, 0]]})",
             R"("EdgeCollider": {"_points": [[0, 0], [0, 0.001], [0, 0]]})",
             R"("PolygonCollider": {"_points": [[0, 0], [1, 0], [2, 0]]})",
             R"("PolygonCollider": {"_points": [[0, 0], [1, 1], [1, 0], [0, 1], [0, 0]]})",
             R"("PolygonCollider": {"_points": [[0, 0], [1, 0], [0, 0], [1, 0]]})",
             R"("PolygonCollider": {"_points": [[0, 0], [1e30, 0], [0, 1e30]]})",
         }) {
        SceneObject& object = Place("odd", {0, 0}, shape);
        SceneObject& ball = Ball({0.3f, 0.3f}, {0, -3}).object();
        // Mirrored, flattened, vanished and not-a-number scales are applied to the live object, so
        // each shape is rebuilt under all of them with the ball close by.
        for (const Vec2& scale : {Vec2(1, 1), Vec2(-1, 2), Vec2(0, 1), Vec2(0, 0), Vec2(NAN, 1)}) {
            object.transform().setLocalScale(scale);
            RunFrames(3);
            Physics::CircleCast({-3, 0}, 0.1f, {1, 0}, 9, {});
        }
        // Where the ball ends up does not matter, only that no infinity or NaN has got into its
        // position.
        EXPECT_TRUE(std::isfinite(ball.transform().position().y)) << shape;
        object.Destroy();
        ball.Destroy();
    }
}

}
}
