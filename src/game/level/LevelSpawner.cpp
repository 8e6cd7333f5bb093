/*
 * Each frame's `Spawn` turns a height into a window, returns the elements outside it to their
 * pools and spawns the placements that have come inside. The records outlive the elements: they
 * hold the spawned flag, the count and the last state, from which `Prepare` restores an element.
 * `SetLevel` must come before `Spawn` has any effect. Spawning can re-enter itself, when an
 * element asks for another by id.
 */
#include "game/level/LevelSpawner.h"

#include <algorithm>

#include "elements/creatures/ChaserController.h"
#include "engine/data/Register.h"
#include "game/camera/CameraController.h"
#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"
#include "game/level/LevelData.h"
#include "game/level/LevelTheme.h"
#include "model/TemplatePoolManager.h"

namespace Pelmo::Game::Level {
namespace {

State StateOf(const AbstractElement& element) {
    const auto* provider = dynamic_cast<const IStateProvider*>(&element);
    return provider ? provider->GetState() : State();
}

void RestoreState(AbstractElement& element) {
    // Reads through the element's own record, so the element must be bound to one.
    if (auto* provider = dynamic_cast<IStateProvider*>(&element)) provider->SetState(element.settings()->lastState());
}

void Release(AbstractElement& element) {
    // At the end of the application the pools, or the level's configurations, may have gone first.
    const auto pools = Utils::TemplatePoolManager::existing();
    if (pools && element.config()) pools->GetPool(element.config()->templateReference()).Release(&element.transform());
    element.Unbind();
}

}

ENGINE_REGISTER(LevelSpawner, "LevelSpawner");

LevelData* LevelSpawner::level() const {
    return _level;
}

void LevelSpawner::Setup(IGameEnvironment* environment) {
    if (_isSetup) return;
    _environment = environment;
    _isSetup = true;
}

void LevelSpawner::SetLevel(LevelData& level, const IThemeProvider& themeProvider) {
    // Runs while `_level` is still the old level, so that its records are reset and its elements
    // released. It also forgets the window, so the next `Spawn` searches anew.
    Clear(true, true, true);
    _level = &level;
    _themeProvider = &themeProvider;
    if (const LevelTheme* theme = themeProvider.GetThemeAtY(0.0f)) theme->ApplyTheme();
    level.ResetSettings(true, true, true);
    _lookup.clear();
    level.tree().root().AllData([this](SpawnSettings& record) {
        // For a duplicate id, `emplace` keeps the first record.
        if (!record.id().empty()) _lookup.emplace(record.id(), &record);
    });
}

void LevelSpawner::Spawn(float targetY) {
    const Window window = WindowAround(targetY);
    // While the window stands still nothing is searched, so a record whose flag is cleared
    // meanwhile waits until the window changes or is reset.
    if (!_level || window == _window) return;
    _window = window;

    std::size_t count = 0;
    const bool fitted = _level->tree().root().Query(window.bottom, window.top, _search, count);
    if (!fitted && !_overflowing) {
        Engine::Log::Error("[LevelSpawner] More than {} placements between heights {} and {}; the rest are left out",
                           kWindowCapacity, window.bottom, window.top);
    }
    // Remembered so that the error is logged once, and again only after a window that fitted.
    _overflowing = !fitted;

    RemoveOutside(window);
    for (SpawnSettings* record : std::span(_search).first(count)) {
        // Tested inside the loop because an earlier spawn may have brought this one in through a
        // reference.
        if (!record->IsSpawned()) SpawnElement(*record);
    }
}

AbstractElement* LevelSpawner::SpawnElement(SpawnSettings& record) {
    // The spawned flag is set only at the end, so when A asks for B and B asks for A, the second
    // request for A arrives here and gets null instead of recursing for ever.
    if (std::ranges::find(_spawning, &record) != _spawning.end()) {
        Engine::Log::Error("[LevelSpawner] The references of {} lead back to itself", record.id());
        return nullptr;
    }
    _spawning.push_back(&record);
    AbstractElement* element = nullptr;
    Engine::Guarded(this, [&] {
        if (!record.configuration()) throw Engine::Error("[LevelSpawner] {} has no configuration", record.id());
        auto& pool = Utils::TemplatePoolManager::instance()->GetPool(record.configuration()->templateReference());
        // Assigned before `Prepare`, so that an element whose preparation throws is still listed
        // below and can be released.
        element = &pool.Allocate(&transform()).RequireComponent<AbstractElement>();
        Prepare(*element, record);
    });
    _spawning.pop_back();

    // A placement that failed counts as spawned too, or it would be tried, and reported, at every frame.
    record.SetIsSpawned(true);
    // Elements spawned through references during `Prepare` are already in the list, so they stand,
    // and are stepped, before the one that asked for them.
    if (element) _spawned.emplace_back(element);
    return element;
}

void LevelSpawner::Clear(bool clearState, bool clearSpawnCount, bool clearSpawned) {
    if (_level) _level->ResetSettings(clearState, clearSpawnCount, clearSpawned);
    // Backwards, so that an element goes before those it brought in through references.
    for (std::size_t i = _spawned.size(); i-- > 0;) {
        AbstractElement* element = _spawned[i];
        if (!element) continue;
        if (clearSpawned) {
            Release(*element);
            continue;
        }
        // The record gives back what `CaptureState` or the last removal stored, not the element's
        // present state.
        if (!clearState) RestoreState(*element);
        if (auto* listener = dynamic_cast<INotifyLevelReset*>(element)) listener->OnLevelReset();
    }
    if (!clearSpawned) return;
    _window.reset();
    _spawned.clear();
}

void LevelSpawner::CaptureState() {
    for (AbstractElement* element : _spawned) {
        if (element) element->settings()->setLastState(StateOf(*element));
    }
}

SpawnSettings* LevelSpawner::GetSettingsForID(std::string_view id) const {
    if (!_level) return nullptr;
    const auto found = _lookup.find(id);
    return found == _lookup.end() ? nullptr : found->second;
}

AbstractElement* LevelSpawner::GetElementForID(std::string_view id) const {
    const auto found = std::ranges::find_if(_spawned, [id](AbstractElement* each) { return each && each->id() == id; });
    return found == _spawned.end() ? nullptr : *found;
}

AbstractElement* LevelSpawner::GetElementForSettings(SpawnSettings& record, bool spawn) {
    for (AbstractElement* element : _spawned) {
        if (element && element->settings() == &record) return element;
    }
    return spawn ? SpawnElement(record) : nullptr;
}

AbstractElement* LevelSpawner::GetElementDependencyForID(std::string_view id, const AbstractElement& dependent) {
    SpawnSettings* record = GetSettingsForID(id);
    // A record marked as spawned but without an element, because it failed or was removed for
    // good, gives null and is not tried again.
    AbstractElement* element = record ? GetElementForSettings(*record, !record->IsSpawned()) : nullptr;
    if (element) element->AddDependency(dependent.settings());
    return element;
}

LevelSpawner::Window LevelSpawner::WindowAround(float targetY) const {
    const Engine::Rect view = _camera ? _camera->cameraRect() : Engine::Rect();
    float bottom = view.yMin() + targetY;
    const ChaserController* chasers = ChaserController::instance();
    if (chasers && chasers->IsChasingPlayer()) bottom = std::min(bottom, chasers->minChaserY());
    // With a view from -10 to 10, a target of 100 and the default distances, the window is 70 to
    // 160. A chaser at 60 lowers its bottom to 40.
    return {bottom + _spawnDistance.x, view.yMax() + targetY + _spawnDistance.y};
}

void LevelSpawner::RemoveOutside(Window window) {
    for (std::size_t i = _spawned.size(); i-- > 0;) {
        if (AbstractElement* element = _spawned[i]) {
            SpawnSettings& record = *element->settings();
            // Overlap is enough, edges included: with a window of 70 to 160, bounds of 150 to 170
            // stay.
            const bool inside = window.top >= record.Bounds().yMin() && window.bottom <= record.Bounds().yMax();
            if (inside || !element->CanRemove()) continue;
            Release(*element);
            // Otherwise the flag stays set, and the placement does not return until the flags are
            // cleared.
            if (element->respawn()) record.SetIsSpawned(false);
            record.setLastState(StateOf(*element));
        }
        // Also drops handles whose element is gone. Going backwards keeps the indices still to be
        // visited valid.
        _spawned.erase(_spawned.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void LevelSpawner::Prepare(AbstractElement& element, SpawnSettings& record) {
    record.setSpawnCount(record.spawnCount() + 1);
    record.ApplyTo(element);
    // A pooled element may still carry the dependents of its previous use.
    element.ClearDependencies();
    element.Spawn(record.configuration(), _environment);
    RestoreState(element);
    element.SetTransform(record.transform());
    // The theme follows the placement's own height, not the camera's.
    const LevelTheme* theme = _themeProvider ? _themeProvider->GetThemeAtY(record.transform().position().y) : nullptr;
    if (theme) element.SetTheme(*theme);
}

}
