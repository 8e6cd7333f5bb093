/*
 * Tests the shared building blocks of level elements: movers, death triggers, grab toggles and
 * view cones. Small scenes are spawned from JSON and run for a few frames on the engine fixture.
 * Bystander stands in for whatever can be killed or listens to a trigger, and writes what it is
 * told into one string, so that a single comparison checks both the events and their order.
 */
#include <gmock/gmock.h>

#include "elements/kit/MovementController.h"
#include "elements/kit/Trigger.h"
#include "elements/kit/ViewportCollider2D.h"
#include "engine/data/Register.h"
#include "game/IGameEnvironment.h"
#include "game/level/ElementContracts.h"
#include "support/EngineFixture.h"

using Engine::Vec2;
using namespace Pelmo::Game;

namespace Pelmo::Tests {
namespace {

class Bystander final : public Engine::Component, public IKillable, public ITriggerListener {
public:
    // Stays false even after a kill, so a repeated kill would show up as a second entry.
    bool IsDead() const override { return false; }
    void Kill(Engine::SceneObject& killer) override { heard += "killed by " + killer.name() + ";"; }
    // Writes "late;" if the trigger already counts as triggered when its listener is told. An
    // expected "in;" therefore also proves that listeners hear of an entry before the flag
    // changes.
    void TriggerEnter2D(Trigger& sender, Engine::Collider&) override {
        heard += sender.IsTriggered() ? "late;" : "in;";
    }
    void TriggerExit2D(Trigger&, Engine::Collider&) override { heard += "out;"; }

    std::string heard;

    BOOST_DESCRIBE_CLASS(Bystander, (Engine::Component), (), (), ())
};

// Needed for the JSON scenes below, which ask for the component by this name.
ENGINE_REGISTER(Bystander, "Bystander");

class ElementKit : public EngineFixture {
protected:
    // The path is the inside of a JSON object, so an empty string means the default configuration.
    // The root stands at (10, 0) and the moved body is its child, which keeps local and world
    // positions apart in the checks. A speed of 0 leaves the configured speed in force.
    MovementController& Mover(const std::string& path, float timeOffset = 0, float speedOverride = 0) {
        // A running number gives each configuration its own asset name, so that one test can build
        // several movers.
        const std::string name = std::to_string(_paths++);
        assets.Add("MovingConfiguration", name, "{" + path + "}");
        auto& mover = Spawn(R"({"position": [10, 0], "components": {"MovementController": {"_target": "Body"}},
            "children": {"Body": {"components": {"RigidBody": {"_kinematic": true}}}}})")
                          .RequireComponent<MovementController>();
        mover.Setup(assets.Find<MovementController::Configuration>(name), &environment, true, timeOffset,
                    speedOverride);
        return mover;
    }

    DefaultGameEnvironment environment;

private:
    int _paths = 0;
};

testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
    if (glm::distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
}

TEST_F(ElementKit, AMoverIsInPhaseFromItsFirstFrame) {
    // The rows fit a speed of 0.4 where none is given, and a cycle of 4. At a clock of 11.25 the
    // phase is 4.5, half a unit into a new cycle, so x is 1.5. The offset is added unscaled: 1
    // gives the far end, 3. With InOutQuad an offset of 0.5 is three quarters of the way from -3
    // to 3; easing turns 0.75 into 0.875, and -3 + 6 × 0.875 = 2.25.
    const struct {
        const char* path;
        float offset, speed, clock;
        Vec2 place, direction;
    } cases[] = {
        {"", 1, 0, 0, {3, 0}, {1, 0}},
        {"", 0, 0, 11.25f, {1.5f, 0}, {1, 0}},
        {"", 0, -1, 0.5f, {-1.5f, 0}, {1, 0}},
        {R"("_ease": "InOutQuad")", 0.5f, 0, 0, {2.25f, 0}, {1, 0}},
        {R"("_type": "Circle")", 0.5f, 0, 0, {0, 3}, {1, 0}},
        {R"("_type": "Arc")", 0, 0, 0, {0, 0}, {0, -1}},
        {R"("_type": "Arc")", 0, 0, 2.5f, {-3, 3}, {1, 0}},
    };
    for (const auto& [path, offset, speed, clock, place, direction] : cases) {
        SCOPED_TRACE(fmt::format("{} offset {} at {}", path, offset, clock));
        environment.setWorldTime(clock);
        const MovementController& mover = Mover(path, offset, speed);
        // No frame has run yet, so Setup itself must have put the body in its place.
        EXPECT_TRUE(Near(mover.transform().Find("Body")->localPosition(), place));
        EXPECT_TRUE(Near(mover.GetPositionInTime(0), place + Vec2(10, 0)));
        EXPECT_TRUE(Near(mover.GetNormal(), direction));
    }
}

TEST_F(ElementKit, AMoverArrivesWhereItSaidItWould) {
    const MovementController& mover = Mover(R"("_type": "Arc")");
    EXPECT_FLOAT_EQ(mover.GetTravelDistance(), 6);
    const Vec2 promised = mover.GetPositionInTime(1);
    Engine::Time::setTimeScale(0.05f);
    // The argument is in unscaled seconds: 20 of them at a time scale of 0.05 make the same single
    // second as the promise above.
    EXPECT_TRUE(Near(mover.GetPositionInTime(20), promised));

    Engine::Time::setTimeScale(1);
    environment.setWorldTime(1);
    RunFrames(3);
    EXPECT_TRUE(Near(mover.transform().Find("Body")->position(), promised));
}

TEST_F(ElementKit, ADeathTriggerSparesItsCarrierAndMayBeForThePlayerOnly) {
    // The three children have no position of their own and so overlap. The victim is not a player,
    // so a second entry in its log would mean that the choosy trigger had fired too.
    auto& scene = Spawn(R"({"children": {
        "Carrier": {"components": {"CircleCollider": {"_isTrigger": true}, "CircleCollider#2": {}, "DeathTrigger": {}, "Bystander": {}}},
        "Choosy": {"components": {"CircleCollider": {"_isTrigger": true}, "DeathTrigger": {"_playerOnly": true}}},
        "Victim": {"components": {"CircleCollider": {}, "Bystander": {}}}}})");
    RunFrames(3);
    EXPECT_EQ(scene.transform().Find("Carrier")->GetComponent<Bystander>()->heard, "");
    EXPECT_EQ(scene.transform().Find("Victim")->GetComponent<Bystander>()->heard, "killed by Carrier;");
}

// A damaged scene: the creature fails to wake, and what listens to its grabs must say so rather than crash.
TEST_F(ElementKit, TheTogglesOfACreatureWithoutItsJumperComplainAndRunOn) {
    Spawn(R"({"children": {"Creature": {"components": {"RigidBody": {}, "Player": {}}},
        "Toggles": {"components": {"ToggleGrabbableController": {"_player": "../Creature"}}}}})");
    RunFrames(3);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors) EXPECT_THAT(error, testing::HasSubstr("lacks a component that it needs"));
}

TEST_F(ElementKit, AViewConeRelaysWhatEntersIt) {
    auto& watcher = Spawn(R"({"components": {"Bystander": {}}, "children": {"Cone": {"components": {
        "PolygonCollider": {"_isTrigger": true}, "ViewportCollider2D": {"_endHeight": 4}, "Trigger": {"_listenerTarget": ".."}}}}})");
    auto& visitor = Spawn(R"({"position": [4.5, 1.5], "components": {"CircleCollider": {"_radius": 0.1}}})");
    auto& cone = *watcher.GetComponentInChildren<ViewportCollider2D>();
    const auto& trigger = cone.RequireComponent<Trigger>();
    cone.setWidth(5);
    cone.Rebuild();
    // The cone widens along x. With an end height of 4 it reaches 2 to either side at x = 5, so a
    // height of 1.5 is inside near the far end, where the visitor stands, but outside at x = 1.
    EXPECT_FALSE(cone.OverlapsPoint({1, 1.5f}));

    for (const float y : {1.5f, 3.0f, -1.5f}) {
        visitor.transform().setPosition(Vec2(4.5f, y));
        RunFrames(3);
        EXPECT_EQ(trigger.IsTriggered(), y < 2);
    }
    cone.object().SetActive(false);
    EXPECT_FALSE(trigger.IsTriggered());
    // The log ends with "in;": switching the cone off clears its flag at once but sends the
    // listener no exit.
    EXPECT_EQ(watcher.GetComponent<Bystander>()->heard, "in;out;in;");
}

}
}
