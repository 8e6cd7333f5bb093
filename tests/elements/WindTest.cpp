/*
 * Checks wind zones and the flowers that announce them against the game clock, reduced to its
 * place in a repeating cycle. The tests wait for a moment in that cycle and then compare the
 * physics effector, the spores, the flowers and the creature with what should happen there. Others
 * switch the wind off by hand or respawn the level's elements, to see that state comes back as it
 * was. Since waiting only moves forward, a moment earlier in the cycle is reached in the next
 * round.
 */
#include "audio/ElementFamilyAudio.h"
#include "elements/kit/WindReceiver.h"
#include "elements/wind/EffectorController.h"
#include "elements/wind/WindFunnelElement.h"
#include "elements/wind/WindZoneElement.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeInfo.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/AreaEffector.h"
#include "game/GameEngine.h"
#include "game/level/LevelSpawner.h"
#include "game/level/LevelTheme.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

using namespace Pelmo::Game;
using namespace Pelmo::Game::Elements;

namespace Pelmo::Tests {
namespace {

constexpr double kCycle = 4.5;
constexpr int kOpenFrame = 14;

class Wind : public Scenario {
protected:
    WindZoneElement& Zone(const std::string& name) const { return Element<WindZoneElement>(name); }
    // Reads the physics effector itself, which can be off while the zone still reports its wind as
    // enabled.
    bool Pushes(const std::string& name) const { return Zone(name).effector()->enabled(); }
    Engine::ParticleSystem& Spores(const std::string& name) const {
        return *Zone(name).transform().Find("Spores")->GetComponent<Engine::ParticleSystem>();
    }

    // The window is 0.04 wide, more than two frames at 60 a second, so stepping cannot jump over
    // it. It does not wrap round the end of the cycle, so moments should keep at least 0.02 away
    // from 0 and 4.5.
    void WaitForMoment(double inCycle) {
        WaitUntil([&] { return std::abs(Engine::Repeat(Engine::Time::time(), kCycle) - inCycle) < 0.02; });
    }

    bool FlowersShow(int frame) const {
        const auto flowers = Element<WindFunnelElement>("horns").flowers();
        // The check for emptiness is needed because all_of is true for an empty range, and a
        // funnel without flowers would pass for any frame.
        return !flowers.empty() && std::ranges::all_of(flowers, [&](const auto& one) { return one.frame == frame; });
    }

    void StreamOutAndIn() {
        engine().spawner()->Spawn(1000);
        Step(2);
    }
};

TEST_F(Wind, ACrosswindBendsAJumpAndAnUpdraughtLengthensIt) {
    StartLevelAt("practice-wind", "hold1");
    Sling(90, 0.9f);
    // Waiting for a height, not a time, has the sideways drift read at the same point of the
    // flight.
    WaitUntil([&] { return player().position().y > 6.5f; });
    EXPECT_GT(player().position().x, 0.15f);

    StartLevelAt("practice-wind", "shelter");
    Sling(90, 1.0f);
    // Success is grabbing this very hold, so the addresses of the two interfaces are compared.
    WaitUntil([&] { return player().jumper()->grabbed() == &Element<IGrabbable>("hold3"); });
}

TEST_F(Wind, SporesAndFlowersAnnounceEachGustOnOneClockInEveryChallenge) {
    struct Moment {
        double time;
        bool blows;
        bool spores;
        int frame;
    };
    for (const ChallengeType challenge : {ChallengeType::Default, ChallengeType::Nightmare}) {
        StartLevel("practice-wind", challenge, "hold2");
        // Spores and flowers run ahead of the push: at 4.4 they show while nothing blows yet, and
        // at 0.1 of the next round the wind is on. Spores also stop first, between 1.1 and 1.4,
        // while the push lasts beyond 1.4.
        for (const Moment& moment : {Moment{1.1, true, true, kOpenFrame}, Moment{1.4, true, false, kOpenFrame},
                                     Moment{1.8, false, false, 0}, Moment{4.0, false, false, 0},
                                     Moment{4.4, false, true, kOpenFrame}, Moment{0.1, true, true, kOpenFrame}}) {
            SCOPED_TRACE(moment.time);
            WaitForMoment(moment.time);
            EXPECT_EQ(Pushes("gust"), moment.blows);
            EXPECT_EQ(Spores("gust").emissionEnabled(), moment.spores);
            EXPECT_TRUE(FlowersShow(moment.frame));
        }
        StreamOutAndIn();
        EXPECT_TRUE(Pushes("gust"));
        // The last moment was 0.1 and two frames have passed since, so the gust is 0.1 + 2/60 =
        // 0.133 old. A respawned zone must take its place in the cycle from the clock instead of
        // starting afresh.
        EXPECT_NEAR(Zone("gust").windStateTime(), 0.13f, 0.03f);
        EXPECT_GT(Spores("breeze").particleCount(), 5) << "A steady wind is never seen to start";
    }
}

TEST_F(Wind, AZoneThatStartsOffRestsFirst) {
    StartLevelAt("practice-wind", "hold3");
    WaitForMoment(1.9);
    EXPECT_FALSE(Pushes("geyser"));
    WaitForMoment(2.5);
    EXPECT_TRUE(Pushes("geyser"));
    // Half a second into its state at 2.5 means that the zone switched on at about 2.0.
    EXPECT_NEAR(Zone("geyser").windStateTime(), 0.5f, 0.03f);
}

TEST_F(Wind, AGustIsHeardStirsTheGrassAndBlowsTheCreatureOffItsHold) {
    StartLevelAt("practice-wind", "hold2");
    // The gust is about to end here, so the creature can settle on the exposed hold in the lull.
    WaitForMoment(1.6);
    JumpTo("exposed");
    const auto& tuft = *Element<AbstractElement>("tuft").GetComponent<WindReceiver>();
    WaitForMoment(4.4);
    EXPECT_EQ(Element<IGrabbable>("exposed").GetAttachedCount(), 1);
    EXPECT_FALSE(tuft.IsWindEnabled());

    // This lies in the next round, 0.1 + 0.75 = 0.85 seconds after the last check.
    WaitForMoment(0.75);
    EXPECT_EQ(Element<IGrabbable>("exposed").GetAttachedCount(), 0);
    EXPECT_LT(player().position().x, PlaceOf("exposed").x - 0.75f);
    EXPECT_TRUE(tuft.IsWindEnabled());
    EXPECT_GT(Audio::WindAudioController::instance()->volume(), 0.1f);
}

TEST_F(Wind, StilledWindLooksTheSameAndReturnsAtTheNextGrabOrReset) {
    StartLevelAt("practice-wind", "hold2");
    // Both zones must be blowing at the start, or finding them off later would prove nothing.
    WaitForMoment(0.1);
    Sling(90, 0.4f);
    Step(5);
    EffectorController::instance()->DisableAllEfectors();
    Step(5);
    EXPECT_FALSE(Pushes("breeze") || Pushes("gust"));
    // Stilling takes away the push only; the zone's own state, which its looks can follow, stays
    // on.
    EXPECT_TRUE(Zone("gust").IsEffectorEnabled());
    WaitUntil([&] { return player().CanJump(); });
    Step();
    EXPECT_TRUE(Pushes("breeze") && Pushes("gust"));

    EffectorController::instance()->DisableAllEfectors();
    // No step is run in between, so the reset alone must bring the push back.
    Zone("breeze").OnLevelReset();
    EXPECT_TRUE(Pushes("breeze"));
}

TEST_F(Wind, AFunnelGrowsTheSameAtEverySpawnAndStopsWhenFull) {
    StartLevelAt("practice-wind", "hold2");
    const auto matrices = [&] {
        std::vector<Engine::Affine> all;
        for (const auto& flower : Element<WindFunnelElement>("horns").flowers()) all.push_back(flower.matrix);
        return all;
    };
    const auto before = matrices();
    // An assertion, because front() below needs at least one flower.
    ASSERT_GT(before.size(), 8U);
    EXPECT_LT(before.front().xAxis.x, 0.0f) << "They point out of the right wall";
    StreamOutAndIn();
    EXPECT_TRUE(matrices() == before);

    auto& hedge = Element<WindFunnelElement>("horns");
    // The fields are reached by name through the type information, and the cast relies on both
    // being a Vec2. With no spacing the funnel would never fill up, so only the cache size can end
    // its growth.
    for (const char* spacing : {"_spacingRange", "_spacingRangeRocks"})
        *static_cast<Engine::Vec2*>(Engine::Types::Of(hedge).FindField(hedge, spacing).address) = Engine::Vec2(0.0f);
    hedge.SetTheme(Engine::Assets::Get<Level::LevelTheme>("Rimewater"));
    EXPECT_EQ(hedge.flowers().size(), WindFunnelElement::kCacheSize);
    EXPECT_EQ(hedge.rocks().size(), WindFunnelElement::kCacheSize);
}

}
}
