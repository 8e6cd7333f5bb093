/*
 * Runs a level inside the whole application and replays touches in it, one for each frame. A
 * recording is made by letting the stored route be climbed once while a handler notes the input at
 * every frame. The constructor starts the application, optionally makes the level taller, enters
 * it and times that entry. After that the caller drives the level by playing one finger state
 * after another.
 */
#include "figures/RecordedClimb.h"

#include <GLES3/gl3.h>
#include <SDL_hints.h>

#include "app/ApplicationController.h"
#include "drive/LiveLevel.h"
#include "drive/route/Climb.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeInfo.h"
#include "figures/Measure.h"
#include "framework/view/AbstractView.h"
#include "framework/view/ViewController.h"
#include "game/GameEngine.h"
#include "game/level/LevelData.h"
#include "game/player/Player.h"
#include "model/DataController.h"
#include "model/data/GameStartVO.h"
#include "views/game/ViewGame.h"

namespace Pelmo::Bench {
namespace {

using namespace Game::Level;
using Engine::Input;

constexpr int kMaxStartFrames = 1200;

void WaitFor(Drive::Driver& driver, const std::function<bool()>& condition) {
    if (!driver.WaitUntil(condition, kMaxStartFrames)) throw Engine::Error("the game does not start");
}

bool HasStarted() {
    return ApplicationController::instance()->IsLoaded();
}

// Keeps each placement and adds copies raised by whole storeys. With a top at 40 a storey is 100,
// so for three times as tall an object at height 5 also appears at 105 and 205. The original stays
// at the bottom, where the recorded touches still fit.
void StackCopies(LevelData& level, int times) {
    constexpr float kGap = 60.0f;
    const float storey = level.topY() + kGap;
    std::vector<SpawnSettings> placements;
    level.tree().root().AllData([&](const SpawnSettings& original) {
        placements.push_back(original);
        for (int copy = 1; copy < times; ++copy) {
            Engine::Rect bounds = original.Bounds();
            bounds.y += storey * float(copy);
            // The suffix keeps copied ids apart, as in gem, gem-1 and gem-2, while an empty id
            // stays empty.
            const std::string id = original.id().empty() ? "" : fmt::format("{}-{}", original.id(), copy);
            placements.push_back({id, original.configuration(), original.transform(), {}, original.seed()});
            placements.back().SetBounds(bounds);
        }
    });
    // The field is found by its name at run time and cast unchecked, so its name and type must
    // match this line. The tree is replaced only after the walk over it has ended.
    auto* tree = static_cast<SpawnTree*>(Engine::Types::Of(level).FindField(level, "_tree").address);
    *tree = SpawnTree(std::move(placements), level.tree().root().yMin, storey * float(times));
}

}

std::vector<std::array<char, 64>> RecordedClimb::CampaignLevels() {
    Drive::Driver driver({.draw = false});
    WaitFor(driver, HasStarted);
    // Names are fixed arrays because the answer crosses between processes as raw bytes, where the
    // pointer inside a string would mean nothing.
    std::vector<std::array<char, 64>> names;
    for (const Model::Data::LevelVO* level : Model::DataController::instance()->allLevels()) {
        auto& name = names.emplace_back();
        // The array starts as zeros and at most 63 characters are copied, so the name always ends
        // in a zero and a longer one is cut.
        level->name().copy(name.data(), name.size() - 1);
    }
    return names;
}

std::vector<Finger> RecordedClimb::Record(const std::string& level) {
    RecordedClimb climb({.level = level});
    std::vector<Finger> touches;
    const Engine::Object recorder;
    climb.driver().EventFrame.Add(&recorder, [&] {
        touches.push_back({Input::instance().IsHeld(), Input::instance().position()});
    });
    Drive::Climb(climb.driver());
    return touches;
}

RecordedClimb::RecordedClimb(const Options& options) : _driver({.draw = options.draw}) {
    if (options.sound) {
        // The dummy driver takes the sound without a real loudspeaker, and the hint must be set
        // before the device opens.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        Engine::AudioSystem::Get().OpenDevice();
    }
    _driver.Wait(1);
    _driver.SetDrawing(false);
    WaitFor(_driver, HasStarted);
    if (options.timesAsTall > 1) {
        // The copies must be in place before the view is entered below, and they stay outside the
        // load time.
        OpenLevelBundles(options.level);
        StackCopies(Engine::Assets::Get<LevelData>(options.level), options.timesAsTall);
    }

    const double start = ProcessTime();
    const auto& level = Engine::Assets::Get<Model::Data::LevelVO>(options.level);
    Kavu::View::ViewController& views = *ApplicationController::instance()->viewController();
    views.ChangeLocation<View::ViewGame>(Model::Data::GameStartVO(&level, &level.mainChallenge(), false, false), true);
    WaitFor(_driver, [&] { return Drive::FindRunningLevel() && views.currentLocation()->IsActive(); });
    _driver.SetDrawing(options.draw);
    Play({});
    _loadTime = ProcessTime() - start;

    // Drawing is left off here, so a caller that wants pictures has to switch it on again.
    _driver.SetDrawing(false);
    Drive::WaitUntilReady(_driver);
}

float RecordedClimb::height() const {
    return Drive::FindRunningLevel()->player()->position().y;
}

bool RecordedClimb::HasReachedExit() const {
    return Drive::FindRunningLevel()->player()->IsInExit();
}

// Turns a finger's state into the events that lead to it. A release at a new position becomes a
// move and then an up in the same frame, so it happens where it was recorded. A default finger
// therefore belongs in frames in which nothing is held, or it would first drag to (0, 0).
void RecordedClimb::Play(const Finger& finger) {
    Input& input = Input::instance();
    if (finger.down && !input.IsHeld()) input.PushDown(finger.position);
    if (input.IsHeld() && finger.position != input.position()) input.PushMove(finger.position);
    if (input.IsHeld() && !finger.down) input.PushUp();
    _driver.Wait(1);
    if (_driver.options().draw) glFinish();
}

}
