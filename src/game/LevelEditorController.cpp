/*
 * Runs one level in a loop, from loading to restart. OnStart launches RoutineLoad, which loads
 * texts, atlases, assets and the level's content before SetUpLevel wires the engine's events and
 * starts the first run. Deaths and completions come back through handlers that lead to StartGame
 * again, with _restart holding whichever restart is pending. The object also passes itself to the
 * display as theme provider and to the camera as a state.
 */
#include "game/LevelEditorController.h"

#include "app/ApplicationController.h"
#include "audio/LevelSound.h"
#include "elements/switches/DoorElement.h"
#include "elements/zones/ExitElement.h"
#include "engine/core/Input.h"
#include "engine/data/Assets.h"
#include "engine/data/Register.h"
#include "engine/platform/Application.h"
#include "framework/localisation/LocalisationController.h"
#include "game/GameEngine.h"
#include "game/camera/CameraController.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/level/LevelTheme.h"
#include "game/player/Player.h"
#include "model/AssetController.h"
#include "model/OptionsController.h"
#include "model/SpriteAtlasController.h"
#include "model/TemplatePoolManager.h"
#include "model/data/LevelVO.h"
#include "render/GameDisplay.h"

namespace Pelmo::Game::Level {

using namespace Engine;
using Kavu::Localisation::LocalisationController;
using Model::AssetController;

ENGINE_REGISTER(LevelEditorController, "LevelEditorController");

namespace {

constexpr float kSpawnYOffset = 0.3f;
constexpr double kRestartDelay = 1.0;
constexpr float kClimbEaseTime = 1.0f;
constexpr std::string_view kDoorKind = "Door";

bool WasTapped() {
    return Input::instance().WasReleased();
}

}

// Only stores its arguments. It has to run before OnStart, which looks at levelTest once to decide
// whether to load at all.
void LevelEditorController::Configure(LevelData& level, ChallengeType challenge, std::string spawnAt) {
    levelTest = &level;
    _challenge = challenge;
    _spawnAtElement = std::move(spawnAt);
}

void LevelEditorController::StartGame() {
    const SpawnSettings* record = _spawnAtElement.empty() ? nullptr : levelTest->FindPlacement(_spawnAtElement);
    // A held checkpoint wins over the chosen hold, so a death after a checkpoint does not throw
    // the run back to where it was first placed.
    if (!record || _engine->HasCheckpoint()) {
        _engine->ResetEngine(false, true);
        return;
    }
    // The start position goes in before the reset. The doors and the hold are looked up after it,
    // so that they are the elements of the run that has just begun.
    _player->setStartPosition(record->transform().position());
    _engine->ResetEngine(true, true);
    OpenDoorsBelow(record->transform().position().y);
    // A placement that is no hold still serves as the start position, but the player is not
    // attached to it and the camera does not take this framing.
    if (auto* hold = dynamic_cast<IGrabbable*>(_spawner->GetElementForID(record->id()))) {
        _player->MoveTo(*hold);
        _engine->cameraController()->EnterState(*this, true);
    }
}

void LevelEditorController::OpenDoorsBelow(float height) {
    // The doors are gathered first and opened afterwards, so the tree is no longer being walked
    // when elements are fetched and change state.
    std::vector<SpawnSettings*> doors;
    levelTest->tree().root().AllData([&](SpawnSettings& record) {
        if (record.configuration()->name() == kDoorKind && record.transform().position().y < height)
            doors.push_back(&record);
    });
    for (SpawnSettings* record : doors) {
        auto* door = dynamic_cast<Elements::DoorElement*>(_spawner->GetElementForSettings(*record, true));
        // A record that yields no door element is passed over, and a door that is already open is
        // not triggered again.
        if (door && !door->IsOpen()) door->SetState(Elements::DoorElement::DoorState{.triggered = true});
    }
}

float LevelEditorController::yOffset() const {
    return kSpawnYOffset;
}

LevelTheme* LevelEditorController::GetThemeAtY(float y) const {
    LevelTheme* theme = levelTest->GetThemeAtY(y);
    // The height picks the plain theme, and the challenge and the colour-blind option then pick
    // its variant. Null when no theme covers that height.
    return theme ? theme->VariantFor(_challenge, Model::OptionsController::instance()->IsColourBlindMode()) : nullptr;
}

LevelTheme* LevelEditorController::GetThemeAt(int index) const {
    return levelTest->GetThemeAt(index);
}

int LevelEditorController::GetThemeCount() const {
    return levelTest->GetThemeCount();
}

std::vector<float> LevelEditorController::GetAllThemePositions() const {
    return levelTest->GetAllThemePositions();
}

void LevelEditorController::OnStart() {
    if (levelTest && !Scenes::instance().FindComponent<ApplicationController>()) StartRoutine(RoutineLoad());
}

// Each wait ends on a failure as well as on success, so a broken load cannot hang here. The
// failure is thrown as an Error, and the one handler at the end reports it, together with those
// that SetUpLevel throws.
Routine LevelEditorController::RoutineLoad() {
    try {
        AssetController& assets = *AssetController::instance();
        LocalisationController& texts = *LocalisationController::instance();
        // The player's language, as the application would start in it.
        Model::OptionsController::instance()->ApplyLanguage();
        texts.Load();
        Model::SpriteAtlasController::instance()->Load();
        assets.Load();
        co_await Until([&assets] { return assets.IsLoaded() || !assets.failure().empty(); });
        if (!assets.IsLoaded()) throw Error("{}", assets.failure());
        co_await Until([&texts] { return texts.IsLoaded() || !texts.failure().empty(); });
        if (!texts.IsLoaded()) throw Error("{}", texts.failure());

        const auto& level = Assets::Get<Model::Data::LevelVO>(levelTest->name());
        // An empty optional means that no answer has come yet, which keeps a pending load apart
        // from a failed one. The callback shares ownership, so it has somewhere to write even if
        // this routine is gone by then.
        const auto opened = std::make_shared<std::optional<bool>>();
        assets.LoadContentBundles(level.contentBundles(), [opened](bool success) { *opened = success; });
        co_await Until([opened] { return opened->has_value(); });
        if (*opened != true) throw Error("The content of the level \"{}\" cannot be opened", levelTest->name());

        Utils::TemplatePoolManager::instance()->Prewarm(level.templates());
        SetUpLevel();
    } catch (const Error& error) {
        Application::instance().Fail(error.what());
    }
}

void LevelEditorController::SetUpLevel() {
    LevelTheme* base = levelTest->GetThemeAtY(0.0f);
    if (!base) throw Error("The level \"{}\" has no theme", levelTest->name());
    const LevelTheme* theme = GetThemeAtY(0.0f);
    Audio::SetUpLevelSound(*base, *theme);

    // The handlers are attached before Setup and the first StartGame, so no event of the first run
    // is missed.
    _engine->EventComplete.Add(this, &LevelEditorController::HandleComplete);
    _engine->EventDied.Add(this, &LevelEditorController::HandleDied);
    // A restart by someone else overtakes the one that is pending here.
    _engine->EventRetry.Add(this, [this](GameEngine&, const std::string&) { _restart.Stop(); });
    _display->Setup(theme, *this);
    // The settings come from the variant with the colour-blind flag off, so that option affects
    // the look and the sound setup but not the tuning.
    _engine->Setup("", *levelTest, *this, base->VariantFor(_challenge, false)->gameSettings(), _challenge, false);
    // Only a warning, because StartGame treats a placement that it cannot find like an empty name.
    if (!_spawnAtElement.empty() && !levelTest->FindPlacement(_spawnAtElement)) {
        Log::Warning("[LevelEditorController] No placement is called \"{}\": starting in the pool", _spawnAtElement);
    }
    StartGame();
}

void LevelEditorController::HandleDied(GameEngine& /*sender*/) {
    Log::Info("Restarting...");
    // The handle may hold an exit routine that is still waiting. A death ends it, and the delayed
    // start takes its place.
    _restart.Stop();
    _restart = CallLater("StartGame", kRestartDelay, [this] { StartGame(); });
}

void LevelEditorController::HandleComplete(GameEngine& /*sender*/) {
    Log::Info("Restarting...");
    _restart = StartRoutine(RoutineExit());
}

Routine LevelEditorController::RoutineExit() {
    // A tap ends either wait of this routine, so whoever tests the level need not sit through the
    // exit.
    co_await Until([this] { return _player->HasMetamorphed() || WasTapped(); });
    const auto* exit = Scenes::instance().FindComponent<Elements::ExitElement>();
    // Without an exit, or with a camera time of zero, the camera is left alone and only the
    // player's climb is awaited.
    if (exit && exit->tweenCameraTime() > 0.0f) {
        _engine->cameraController()->MoveToYSequence(exit->tweenCameraTime(), kClimbEaseTime,
                                                     levelTest->cameraExitYLock());
    }
    co_await Until([this] { return _player->position().y >= levelTest->playerExitYLock() || WasTapped(); });
    StartGame();
}

}
