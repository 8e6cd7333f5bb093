/*
 * Pins the results of the time, id, strip-fade and spline helpers to fixed values.
 */
#include <gtest/gtest.h>

#include "framework/utils/UIDAttribute.h"
#include "framework/utils/UtilsMath.h"
#include "framework/utils/UtilsString.h"

namespace Pelmo::Tests {
namespace {

using namespace Utils;
using Engine::Vec2;

TEST(Utils, FormatsTimesWithoutHours) {
    // 3,723,456 ms is 1 h 2 min 3 s; the hour is dropped, not folded into the minutes.
    EXPECT_EQ(UtilsString::FormatTimeMS(3'723'456), "02:03");
    // The 239 ms are cut to 23 hundredths, not rounded to 24.
    EXPECT_EQ(UtilsString::FormatTimeMSY(61'239), "01:01:23");
    EXPECT_EQ(UtilsString::FormatTimeMSY(-5), "00:00:00");
}

TEST(Utils, MakesIdsFromTheTime) {
    const std::chrono::system_clock::time_point newYear2020(std::chrono::seconds(1'577'836'800));
    // One instant comes out as hex milliseconds, as decimal seconds, then as decimal steps of 100
    // ns.
    EXPECT_EQ(UIDAttribute::Generate(false, true, true, newYear2020), "16F5E66E800");
    EXPECT_EQ(UIDAttribute::Generate(true, true, false, newYear2020), "1577836800");
    EXPECT_EQ(UIDAttribute::Generate(false, false, false, newYear2020), "15778368000000000");
}

TEST(Utils, FadesTheChosenEndsOfAStrip) {
    // The faded share is fade / width, held to 0.49, so at 0.1 the first strip gives 0.1 / 0.49.
    // With a share of 0.1, 0.95 gives 0.05 / 0.1 = 0.5. A width of 0 gives 1.
    const struct {
        float delta, width, fade;
        int ends;
        float expected;
    } cases[] = {{0.5f, 1, 0.6f, 0, 1},   {0.1f, 1, 0.6f, 0, 0.1f / 0.49f},
                 {0.95f, 10, 1, 0, 0.5f}, {0.95f, 10, 1, 1, 1},
                 {0.05f, 10, 1, 2, 1},    {0.05f, 10, 1, 3, 1},
                 {0.5f, 0, 1, 0, 1}};
    for (const auto& [delta, width, fade, ends, expected] : cases) {
        EXPECT_NEAR(UtilsMath::GetFixedFalloffDelta(delta, width, fade, ends), expected, 1e-5f) << delta << " " << ends;
    }
}

TEST(Utils, RunsTheSplineBetweenItsInnerPoints) {
    const auto at = [](float t) { return UtilsMath::CatmullRomSpline2D_V2({0, 0}, {1, 1}, {2, 1}, {3, 0}, t); };
    EXPECT_EQ(at(0.0f), Vec2(1, 1));
    // Halfway, y is (9 * 1 + 9 * 1) / 16 = 1.125, above both inner points.
    EXPECT_EQ(at(0.5f), Vec2(1.5f, 1.125f));
    EXPECT_EQ(at(1.0f), Vec2(2, 1));
}

}
}
