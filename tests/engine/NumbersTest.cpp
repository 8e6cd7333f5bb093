/*
 * Checks the number helpers of the engine against values worked out by hand: random ranges, noise,
 * curves, gradients and smooth damping. Each test builds its own objects and needs no scene.
 * Curves and gradients are also read from JSON, so their text forms are tested along with the
 * sums.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/core/SmoothDamp.h"
#include "engine/data/Codec.h"

namespace Engine {
namespace {

TEST(Random, ASeedGivesThePublishedSequence) {
    RandomGenerator random(99);
    random.Seed(0);
    // The range is 0x10000 wide, so each draw shows 16 bits of the generator's output. Seeding
    // again must drop all state left from seed 99.
    for (const int topBits : {0xE220, 0x6E78, 0x06C4}) EXPECT_EQ(random.Range(0, 0x10000), topBits);
}

TEST(Random, WholeNumbersExcludeTheUpperEnd) {
    RandomGenerator random(-1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.Range(3, 3), 3);
    // The width of this range does not fit in an int, so a plain subtraction of the ends would
    // overflow.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Noise, IsSmoothAndUsesMostOfItsRange) {
    std::vector<float> values;
    for (int i = 0; i < 5000; ++i) values.push_back(PerlinNoise(static_cast<float>(i) * 0.02f - 50, 0.4f));
    // Neighbouring samples lie 0.02 apart, and finding no pair that differs by more than 0.05
    // means there is no jump.
    EXPECT_EQ(std::ranges::adjacent_find(values, [](float a, float b) { return std::abs(a - b) > 0.05f; }),
              values.end());
    EXPECT_NEAR(std::ranges::min(values), 0.125f, 0.125f);
    EXPECT_NEAR(std::ranges::max(values), 0.875f, 0.125f);
}

TEST(Curve, PassesThroughItsKeysAndIsLevelOutside) {
    Curve curve{{{0, 0}, {1, 0.1f}, {2, 4}, {4, 0}}};
    // Without smoothing this is a straight line from (2, 4) to (4, 0): 4 - 1.5 * 2 = 1.
    EXPECT_EQ(curve.Evaluate(3.5f), 1);
    curve.smooth = true;
    for (const Vec2& key : curve.keys) EXPECT_FLOAT_EQ(curve.Evaluate(key.x), key.y);
    for (int i = 0; i < 100; ++i) {
        const float time = static_cast<float>(i) * 0.02f;
        EXPECT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.02f)) << "no overshoot on the way up, at " << time;
    }
    EXPECT_EQ(curve.Evaluate(-5), 0);
    // The ease is 3t² - 2t³, here 0.1875 - 0.03125.
    EXPECT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve::Constant(3).Evaluate(9), 3);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Curve, IsReadFromEachOfItsForms) {
    EXPECT_EQ(FromJson<Curve>("2").Evaluate(0.25f), 2);
    EXPECT_EQ(FromJson<Curve>("[[0, 0], [1, 1]]").Evaluate(0.25f), 0.25f);
    // A straight line would give 0.25, so this shows that smoothing survives the round trip.
    EXPECT_EQ(FromJson<Curve>(ToJson(Curve::EaseInOut())).Evaluate(0.25f), 0.15625f);
    EXPECT_THROW(FromJson<Curve>("[[1, 0], [0, 1]]"), DataError);
}

TEST(Gradient, BlendsEvenlySpreadColours) {
    const auto gradient = FromJson<Gradient>(R"(["#000000", "#ff0000", "#ffff0000"])");
    // Three colours sit at 0, 0.5 and 1, so 0.75 is halfway from opaque red to clear yellow.
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{1, 0.5f, 0, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(-1), gradient.colors.front());
    EXPECT_EQ(gradient.Evaluate(2), gradient.colors.back());
}

TEST(SmoothDamp, TakesTheSamePathAtAnyFrameRate) {
    for (const int rate : {30, 60, 144}) {
        Vec2 position(0), velocity(0);
        for (int i = 0; i < rate / 2; ++i) {
            position = SmoothDamp(position, Vec2(10, 0), velocity, 0.5f, 1.0f / static_cast<float>(rate));
        }
        // Half a second at a smooth time of 0.5 gives 1 - (1 + 2)e^-2 of the way, about 5.94,
        // whatever the frame count.
        EXPECT_NEAR(position.x, 10 * (1 - 3 * std::exp(-2.0f)), 0.02f);
    }
}

TEST(SmoothDamp, KeepsItsLimits) {
    float velocity = 100;
    EXPECT_EQ(SmoothDamp(0.0f, 1.0f, velocity, 0.5f, 0.0f), 0) << "no time has passed";
    EXPECT_EQ(SmoothDamp(0.0f, 1.0f, velocity, 0.5f, 0.1f), 1) << "no overshoot";
    // At most 2 units a second for 0.1 seconds is 0.2.
    EXPECT_LT(SmoothDamp(0.0f, 1000.0f, velocity, 0.1f, 0.1f, 2.0f), 0.2f) << "no faster than asked";
    velocity = 0;
    EXPECT_GT(SmoothDampAngle(350, 10, velocity, 0.1f, 0.1f), 350) << "the short way round";
}

}
}
