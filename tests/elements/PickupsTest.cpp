/*
 * Plays the practice levels through the scenario harness and checks when a pickup counts as
 * touched, as pending and as saved. A touch marks the element itself and leaves a pending entry in
 * the engine, and the next grab passes it on to the saved progress, so the tests read these places
 * separately. The progress controller is one shared instance; the fixture loads it after the level
 * and then resets the engine, so that the elements are set up with it in view. The tokens follow
 * another rule and come back once their jump is used, while the credit is checked through the text
 * of its labels.
 */
#include "elements/pickups/CoinCollectableElement.h"
#include "elements/pickups/DoubleJumpTokenElement.h"
#include "elements/pickups/HiddenCollectableElement.h"
#include "elements/scenery/CreditsElement.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Codec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "framework/localisation/LocalisationController.h"
#include "game/GameEngine.h"
#include "game/level/LevelSpawner.h"
#include "game/level/SpawnSettings.h"
#include "game/player/Player.h"
#include "model/GameProgressController.h"
#include "model/services/DefaultPlatformService.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using namespace Game::Elements;
using Engine::Vec2;
using Game::ChallengeType;

class CollectableTest : public Scenario {
protected:
    /// With the saved progress, which the harness leaves alone by itself.
    void Start(const std::string& hold, ChallengeType challenge = ChallengeType::Default) {
        // The level starts before the progress is loaded, so its elements were first set up
        // without it. StartOn then clears and spawns them again, which is what lets a saved pickup
        // stay away.
        StartLevel("practice-pickups", challenge, hold);
        progress().Load(std::make_shared<Model::Services::DefaultPlatformService>());
        WaitUntil([] { return progress().IsLoaded(); });
        StartOn(hold);
    }

    void StartOn(const std::string& hold) {
        // The first argument restarts the run instead of going back to its checkpoint, and the
        // second also clears what is spawned. An empty hold leaves the player where the reset puts
        // it.
        engine().ResetEngine(true, true);
        if (!hold.empty()) player().MoveTo(Element<Game::IGrabbable>(hold));
        WaitUntil([&] { return player().CanJump(); });
    }

    static Model::GameProgressController& progress() { return *Model::GameProgressController::instance(); }
    CoinCollectableElement& seed() const { return Element<CoinCollectableElement>("seed1"); }
    HiddenCollectableElement& flower() const { return Element<HiddenCollectableElement>("flower"); }

    // An element can be active while its creature has shrunk away, so the scale counts as well as
    // the flag. The name may be a path such as "Prize/Creature", and the child has to exist.
    static bool IsSeen(const Engine::Component& element, const char* creature = "Creature") {
        return element.object().activeSelf() && element.transform().Find(creature)->localScale().x > 0.5f;
    }

    void TouchSeed() {
        // The angle is in degrees and 90 is straight up, so the player must be on the hold below
        // the seed.
        Sling(90.0f, 0.8f);
        WaitUntil([&] { return seed().IsCollected(); }, 1.0);
    }
};

TEST_F(CollectableTest, IsSavedAtTheNextGrabAndNeverSeenAgain) {
    Start("hold1");
    const std::string id = seed().id();
    TouchSeed();
    // The creature is still in the air here, so the touch must not have reached the saved progress
    // yet.
    EXPECT_FALSE(progress().IsCollected(id));
    WaitUntil([&] { return progress().IsCollected(id); }, 2.0);
    EXPECT_TRUE(player().CanJump());
    StepSeconds(0.5);
    EXPECT_FALSE(IsSeen(seed()));

    // This reset keeps the spawned objects, while the one within Start makes them anew from the
    // loaded progress. The seed must stay away on both paths, and seed2 shows that untouched ones
    // still appear.
    engine().ResetEngine(true, false);
    EXPECT_FALSE(seed().object().activeSelf());
    Start("hold1");
    EXPECT_FALSE(seed().object().activeSelf());
    EXPECT_TRUE(IsSeen(Element<CoinCollectableElement>("seed2")));
}

TEST_F(CollectableTest, AnUnconfirmedTouchIsUndoneByEitherKindOfReset) {
    Start("hold1");
    for (const bool clearSpawned : {true, false}) {
        StartOn("hold1");
        TouchSeed();
        // Dying before any grab leaves the touch unconfirmed, so neither pass of the loop saves
        // anything that could spoil the next.
        player().Kill(engine().object());
        StepSeconds(0.5);
        // The seed has to be out of sight first, or seeing it after the reset would prove nothing.
        ASSERT_FALSE(IsSeen(seed()));
        engine().ResetEngine(true, clearSpawned);
        Step(2);
        EXPECT_TRUE(IsSeen(seed())) << clearSpawned;
        EXPECT_FALSE(seed().IsCollected());
        EXPECT_FALSE(engine().IsCollectPending(seed().id()));
        EXPECT_FALSE(progress().IsCollected(seed().id()));
    }
}

TEST_F(CollectableTest, ACheckpointAndAStoredRunKeepOnlyWhatWasTakenBeforeThem) {
    // Without saved progress, so that the snapshot alone has to remember.
    StartLevelAt("practice-pickups", "hold2");
    // The way to the checkpoint takes seed2, and the grab there confirms it. The flower is opened
    // and emptied only afterwards, so neither the checkpoint nor the state captured below may
    // remember it.
    JumpTo("checkpoint");
    Sling(82.0f, 0.8f);
    WaitUntil([&] { return flower().IsCollected(); }, 2.0);
    const std::string stored = Engine::ToJson(engine().CaptureState());

    // The elements are looked up at each call, because the resets between the calls replace them.
    const auto states = [&] {
        return std::tuple(Element<CoinCollectableElement>("seed2").IsCollected(), flower().IsOpen());
    };
    engine().ResetEngine(false, true);
    EXPECT_EQ(states(), std::tuple(true, false));
    StartLevel("practice-pickups");
    engine().RestoreState(Engine::FromJson<Game::GameEngineState>(stored));
    EXPECT_EQ(states(), std::tuple(true, false));
}

TEST_F(CollectableTest, ExistsOnlyInTheDefaultChallenge) {
    for (const ChallengeType challenge : {ChallengeType::Time, ChallengeType::Nightmare, ChallengeType::Bonus}) {
        StartLevel("practice-pickups", challenge, "hold1");
        // A jump is made first, so that the checks cover play and not just the moment of spawning.
        JumpTo("hold2");
        EXPECT_FALSE(seed().IsCollected());
        EXPECT_FALSE(seed().object().activeSelf());
        EXPECT_FALSE(flower().object().activeSelf());
    }
}

TEST_F(CollectableTest, TheRouteSavesTenCreaturesOfTenKinds) {
    Start("");
    std::set<std::string> clips;
    // The listener looks at the element while its collection is being reported, when its rig
    // already plays the clip for it. Rigs that play anything else are passed over.
    engine().EventCollectable.Add(&engine(), [&](Game::GameEngine& sender, const std::string& id) {
        const auto& element = *sender.spawner()->GetElementForID(id);
        for (auto* rig : element.object().GetComponentsInChildren<Engine::SkeletonAnimation>()) {
            if (rig->animationName().starts_with("collect")) clips.emplace(rig->animationName());
        }
    });
    Climb();
    // The set drops repeats, so two creatures that share a clip would leave the count short.
    EXPECT_EQ(std::ssize(clips), AbstractCollectableElement::kCollectableCount);
}

TEST_F(CollectableTest, AFlowerFlingsOnceAndYieldsNothingWhileShut) {
    Start("hold4");
    const Vec2 prize = flower().transform().Find("Prize")->position2D();
    // The bounds must take in the prize above the flower with half a unit to spare.
    EXPECT_GE(flower().settings()->Bounds().yMax(), prize.y + 0.5f);
    Sling(-90.0f, 0.5f);
    WaitUntil([&] { return flower().IsOpen(); }, 2.0);
    EXPECT_FALSE(flower().IsCollected()) << "it fell through the place of the prize";
    // The upward speed may be off by 0.3, since gravity can act on it before it is read. The
    // sideways speed has nothing working on it and must match the aim exactly.
    EXPECT_NEAR(player().rigidBody()->velocity().y, 8.5f, 0.3f);
    EXPECT_EQ(player().rigidBody()->velocity().x, flower().GetAimDirection().x);

    WaitUntil([&] { return flower().IsCollected(); }, 1.0);
    EXPECT_TRUE(engine().IsCollectPending(flower().id()));
    // The player is thrown back down through the open flower. A second fling would carry it up
    // again, and the wait for it to pass below would run out.
    player().rigidBody()->setVelocity({0.0f, -6.0f});
    WaitUntil([&] { return player().position().y < PlaceOf("flower").y - 1.0f; }, 1.0);
    engine().ResetEngine(true, false);
    EXPECT_FALSE(flower().IsOpen());
    EXPECT_FALSE(flower().IsCollected());
}

TEST_F(CollectableTest, AFlowerIsAsItsStateSaysUnlessItsPrizeIsSaved) {
    Start("hold4");
    const auto open =
        Game::State::FromJson("Pelmo.Game.Elements.HiddenCollectableState", R"({"collected": false, "open": true})");
    // The state is set by hand to open but not collected, so the prize must show although nothing
    // flung the player.
    flower().SetState(open);
    Step(2);
    EXPECT_TRUE(flower().IsOpen());
    EXPECT_TRUE(IsSeen(flower(), "Prize/Creature"));

    // Saving the prize directly and spawning anew gives a flower that got no state, yet it must
    // report itself as both collected and open.
    progress().Collect(flower().id());
    StartOn("hold4");
    EXPECT_EQ(flower().GetState().ToJson(), R"({"collected":true,"open":true})");
    EXPECT_FALSE(IsSeen(flower(), "Prize/Creature"));
}

class TokenTest : public Scenario {
protected:
    DoubleJumpTokenElement& token() const { return Element<DoubleJumpTokenElement>("token1"); }
    // Any scale above zero counts as shown, so a mark that has just begun to grow already passes.
    bool IsShown() const { return token().transform().Find("Mark")->localScale().x > 0.0f; }

    void TakeToken(ChallengeType challenge = ChallengeType::Default) {
        StartLevel("practice-tokens", challenge, "hold1");
        SlingAt(PlaceOf("token1"));
        WaitUntil([&] { return player().HasDoubleJump(); }, 2.0);
    }
};

TEST_F(TokenTest, ReturnsAMomentAfterTheJumpIsUsedInNightmareToo) {
    for (const ChallengeType challenge : {ChallengeType::Default, ChallengeType::Nightmare}) {
        TakeToken(challenge);
        // The token must stay taken for as long as the jump is unused, and by now its mark has had
        // time to vanish.
        StepSeconds(0.4);
        ASSERT_TRUE(token().IsCollected());
        EXPECT_FALSE(IsShown());

        Sling(110.0f, 0.8f);
        WaitUntil([&] { return !player().HasDoubleJump(); }, 0.1);
        // The delay is measured in world time from the use of the jump, so a return after 0.19 to
        // 0.25 seconds passes.
        const float used = engine().worldTime();
        WaitUntil([&] { return !token().IsCollected(); }, 1.0);
        EXPECT_NEAR(engine().worldTime() - used, 0.22f, 0.03f);
        Step(3);
        EXPECT_TRUE(IsShown());
    }
}

TEST_F(TokenTest, StaysTakenThroughStreamingAndIsWholeAfterARestart) {
    TakeToken();
    // Spawning for a far place forces the streaming. A step later the token must still be taken,
    // unseen and without a working collider.
    engine().spawner()->Spawn(100.0f);
    Step();
    EXPECT_TRUE(token().IsCollected());
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(token().RequireComponent<Engine::Collider>().enabled());

    // The token object survives this reset, so it has to turn its own collider on again.
    engine().ResetEngine(true, false);
    Step(2);
    EXPECT_FALSE(token().IsCollected());
    EXPECT_TRUE(token().RequireComponent<Engine::Collider>().enabled());
}

TEST_F(TokenTest, OneTakenAtAStoredCheckpointReturnsAMomentAfterResuming) {
    TakeToken();
    engine().SetCheckpoint(Element<Game::AbstractElement>("checkpoint"));
    const std::string stored = Engine::ToJson(engine().CaptureState());
    StartLevel("practice-tokens");
    engine().RestoreState(Engine::FromJson<Game::GameEngineState>(stored));
    // Six frames after resuming the token is still taken, so it is not simply whole again. It then
    // returns within a quarter of a second, although no jump is used here.
    Step(6);
    EXPECT_TRUE(token().IsCollected());
    WaitUntil([&] { return !token().IsCollected(); }, 0.25);
}

using CreditsTest = Scenario;

TEST_F(CreditsTest, ShowsItsEntryInTheCurrentLanguageAndReportsAMissingOne) {
    StartLevelAt("practice-pickups", "hold9");
    const auto texts = Kavu::Localisation::LocalisationController::instance();
    texts->Load();
    WaitUntil([&] { return texts->IsLoaded(); });
    texts->setCurrentLanguage("de");

    auto& credit = Element<CreditsElement>("credit");
    const auto show = [&](float index) {
        // The index is set before the element is spawned again with its own configuration, so that
        // the new spawn reads it. The result joins the two labels with a slash.
        credit.SetDynamicField({.name = "_creditIndex", .value = index});
        credit.Spawn(credit.settings()->configuration(), &engine());
        const auto labels = credit.object().GetComponentsInChildren<Engine::Label>();
        return labels.at(0)->text() + "/" + labels.at(1)->text();
    };
    EXPECT_EQ(show(1), texts->GetString("CreditPhysics", "de") + "/Box2D");
    // An index without an entry leaves both labels empty, so only the slash remains, and one error
    // is logged.
    EXPECT_EQ(show(99), "/");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

}
}
