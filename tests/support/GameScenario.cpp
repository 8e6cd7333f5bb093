/*
 * Takes tests from the map into levels and back by touches and waits. StartWithCompleted records
 * its progress straight through the controllers, then starts the application again so that the map
 * comes up with it. From there Select taps a node, Play enters the level and Finish returns to the
 * map.
 */
#include "support/GameScenario.h"

#include "engine/graphics/Camera.h"
#include "game/GameEngine.h"
#include "game/player/Player.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"

namespace Pelmo::Tests {
namespace {

constexpr double kLongestSequence = 180.0;
/// More than the map has screens.
constexpr int kMaxScrolls = 16;

}

void GameScenario::StartWithCompleted(int levels) {
    StartApplication();
    WaitUntil([] { return IsAt("ViewGame") || IsAt("ViewLevelSelect"); });
    const auto progress = Model::GameProgressController::instance();
    // The intro is index 0, hence `<=`: with `levels` at 2, the indices 0, 1 and 2 are completed.
    for (int index = 0; index <= levels; ++index) {
        const auto* level = Model::DataController::instance()->GetLevelAt(index, false);
        progress->StartGame({level, &level->mainChallenge(), false, false});
        Model::Data::GameResultVO result(level, &level->mainChallenge(), true, 60'000, {});
        progress->EndGame(result);
    }
    progress->ClearGameState();
    StartApplication();
    WaitForMap();
}

void GameScenario::Select(const std::string& node, std::source_location caller) {
    if (IsOpen("OverlayChallengePanel")) Back();
    // The first 16 drags go from 0.7 to 0.3 and the next 16 from 0.3 to 0.7, so the node is found
    // on either side of the starting view. The loop ends as soon as it can be pressed.
    for (int scroll = 0; scroll < 2 * kMaxScrolls && !driver().CanPress(node); ++scroll) {
        const float way = scroll < kMaxScrolls ? 0.2f : -0.2f;
        driver().Down({0.5f, 0.5f + way});
        driver().Move({0.5f, 0.5f + way / 2.0f});
        driver().Move({0.5f, 0.5f - way});
        StepSeconds(0.5);
        driver().Up();
        StepSeconds(0.3);
    }
    Choose(node, caller);
    StepSeconds(0.5);
}

void GameScenario::Play() {
    Choose("Play");
    WaitUntil([] { return IsAt("ViewGame"); });
    Settle();
}

void GameScenario::Finish() {
    Climb();
    StepSeconds(0.2);
    driver().Tap({0.5f, 0.5f});
    WaitForMap();
}

void GameScenario::WaitForMap() {
    WaitUntil([&] { return IsAt("ViewLevelSelect") && driver().CanPress("Menu"); }, kLongestSequence);
    Settle();
}

const Model::Data::ChallengeVO& GameScenario::Challenge(int level, Game::ChallengeType type) {
    return *Model::DataController::instance()->GetLevelAt(level, false)->GetChallengeForType(type);
}

}
