#include <gmock/gmock.h>

#include "drive/route/FirstClimb.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using Drive::FirstClimbFall;
using testing::HasSubstr;

class FirstClimbTest : public Scenario {
protected:
    /// Where the creature was at each sling that the climb made.
    Drive::FirstClimb Climb(const Drive::FirstClimbSettings& settings, std::vector<Engine::Vec2>& slings) {
        StartLevel("practice-pads");
        player().EventJump.Add(&player(), [&](Game::Player&, Game::IGrabbable*, Engine::Vec2 from, Engine::Vec2) {
            slings.push_back(from);
        });
        return Drive::ClimbAsNewcomer(driver(), settings);
    }
};

// The pad "right" slides, and lets go of whoever it holds within two seconds. A newcomer who takes two seconds to aim,
// as long as the falls tool gives a hold to end a fall, falls with it to the pool; one who aims in one is not dropped.
TEST_F(FirstClimbTest, CountsItsSlingsAndFollowsACatchThatLetsGoToWhereTheFallsToolEndsIt) {
    std::vector<Engine::Vec2> slings;
    const Drive::FirstClimb slow = Climb({.aimSeconds = 2.0f, .seed = 1}, slings);
    EXPECT_TRUE(slow.reachedExit);
    EXPECT_EQ(slow.slings, int(slings.size()));
    const auto dropped = std::ranges::find_if(slow.falls, [](const FirstClimbFall& fall) {
        return fall.target.find("\"right\"") != std::string::npos && fall.end.footing == Drive::Footing::Ground;
    });
    ASSERT_NE(dropped, slow.falls.end()) << "the pad's catch ended the fall";
    EXPECT_THAT(Drive::Describe(*dropped), HasSubstr(", to the pool after "));
    for (const FirstClimbFall& fall : slow.falls) {
        // Each fall ends where the creature rested, so the next sling leaves from there, or from the pool, which floats
        // it back to where the level starts while it aims.
        ASSERT_GT(fall.sling, 0) << Drive::Describe(fall);
        ASSERT_LT(size_t(fall.sling), slings.size()) << Drive::Describe(fall);
        EXPECT_LT(glm::distance(fall.from, slings[fall.sling - 1]), 0.3f) << Drive::Describe(fall);
        const Engine::Vec2 next = slings[fall.sling];
        if (fall.end.footing == Drive::Footing::Ground)
            EXPECT_LT(glm::distance(player().startPosition(), next), 0.3f) << Drive::Describe(fall);
        else
            EXPECT_LT(glm::distance(fall.end.position, next), 0.3f) << Drive::Describe(fall);
    }

    slings.clear();
    const Drive::FirstClimb quick = Climb({.seed = 1}, slings);
    EXPECT_TRUE(quick.reachedExit);
    EXPECT_EQ(quick.slings, int(slings.size()));
    EXPECT_LT(quick.slings, slow.slings);
    EXPECT_FALSE(std::ranges::any_of(
        quick.falls, [](const FirstClimbFall& fall) { return fall.end.footing == Drive::Footing::Ground; }));
}

}
}
