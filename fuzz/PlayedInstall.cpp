/*
 * Plays a short game without drawing, to leave real save and service files in the scratch folder.
 * It wins each challenge of the first levels through the progress controller, then starts the
 * launch's own game again and stores a snapshot of it. The folders hold good only until the next
 * call of `ScratchFolder`, which empties them.
 */
#include "PlayedInstall.h"

#include "Target.h"
#include "drive/Driver.h"
#include "drive/LiveLevel.h"
#include "game/GameEngine.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"

namespace Pelmo::Fuzz {

Engine::Folders PlayedInstall() {
    constexpr int kFinishedLevels = 3;
    constexpr int kRunMilliseconds = 21'500;
    constexpr int kAnswerFrames = 10;

    const std::filesystem::path root = ScratchFolder();
    const Engine::Folders folders{.save = root / "save", .services = root / "services"};
    Drive::Driver driver({.launch = {.folders = folders}, .draw = false});
    Game::GameEngine& engine = Drive::WaitUntilReady(driver);

    Model::GameProgressController& progress = *Model::GameProgressController::instance();
    // Copied before the loop starts other games, so that this one can be started again after them.
    const Model::Data::GameStartVO unfinished = *progress.currentLevel();
    for (int index = 0; index < kFinishedLevels; ++index) {
        const Model::Data::LevelVO* level = Model::DataController::instance()->GetLevelAt(index, false);
        for (const Model::Data::ChallengeVO& challenge : level->challenges()) {
            progress.StartGame({level, &challenge, false, false});
            for (const std::string& id : level->collectables()) progress.Collect(id);
            Model::Data::GameResultVO result(level, &challenge, true, kRunMilliseconds, {});
            progress.EndGame(result);
            driver.Wait(kAnswerFrames);
        }
    }
    progress.StartGame(unfinished);
    progress.CaptureGameState(std::make_shared<Game::GameEngineState>(engine.CaptureState()));
    driver.Wait(kAnswerFrames);
    // The driver is destroyed on return, before the caller can read the folders.
    return folders;
}

}
