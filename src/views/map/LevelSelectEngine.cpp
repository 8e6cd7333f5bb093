/*
 * Loads the map scene, indexes its nodes and moves a camera over them, by finger, wheel or tween.
 * Load has to succeed before Render, and Render fills the node lists that NodeAt reads. Camera
 * moves after that go through SnapToY, which also tells the spawner which height to fill.
 * Dragging, the lock and a running move are flags that keep coasting and new input from competing
 * for the camera. Selection is a pointer to a node's settings, not to its element, and listeners
 * hear of changes through EventChallengeSelected.
 */
#include "views/map/LevelSelectEngine.h"

#include "engine/data/Register.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Tween.h"
#include "game/camera/CameraController.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "model/LevelLoadController.h"
#include "model/data/LevelVO.h"
#include "render/GameDisplay.h"
#include "views/map/LevelElement.h"

namespace Pelmo::LevelSelect {
namespace {

using Game::Level::SpawnSettings;

constexpr float kHitRadius = 0.3f;
constexpr std::size_t kMaxHits = 10;
constexpr float kNodeAboveButton = 1.0f;
constexpr float kScrollAboveTopNode = 4.0f;
/// A drag longer than this clears the selection.
constexpr float kRealDrag = 0.2f;
/// How far a notch of the mouse wheel moves the camera, as a share of the view's height.
constexpr float kWheelStep = 0.15f;

constexpr float kCameraFocusSpeed = 10.0f;
constexpr float kMinMove = 0.001f;
constexpr float kMinMoveTime = 0.2f;
constexpr float kMaxMoveTime = 0.5f;
constexpr float kUnlockInterval = 0.15f;

LevelElement* NearestNode(Engine::Vec2 point) {
    std::array<Engine::Collider*, kMaxHits> hits{};
    LevelElement* nearest = nullptr;
    const auto distance = [point](const LevelElement* node) {
        return glm::distance(node->transform().position2D(), point);
    };
    // Colliders without a LevelElement are skipped, and where several nodes are in reach the one
    // whose centre is closest wins.
    for (const Engine::Collider* hit : Engine::Physics::OverlapCircle(point, kHitRadius, {}, hits)) {
        auto* node = hit->GetComponent<LevelElement>();
        if (node && (!nearest || distance(node) < distance(nearest))) nearest = node;
    }
    return nearest;
}

}

ENGINE_REGISTER(LevelSelectEngine, "LevelSelectEngine");

Engine::Routine LevelSelectEngine::Load() {
    const auto load =
        Model::LevelLoadController::instance()->LoadLevel(*_mapVO, _mapVO->levelData(), "SceneLevelSelect");
    co_await load->Done();
    // Leaves the handles unset, which is what makes IsLoaded answer false.
    if (!load->Success()) co_return;
    const auto& scenes = Engine::Scenes::instance();
    _spawner = scenes.FindComponent<Game::Level::LevelSpawner>();
    _display = scenes.FindComponent<Game::GameDisplay>();
    _camera = scenes.FindComponent<Game::CameraController>();
}

Engine::Routine LevelSelectEngine::Unload() {
    // The move's tween calls SnapToY, which needs the spawner, so it is stopped first. Emptying
    // _spawner before the wait makes Step and the input handlers return early during the unload.
    Engine::Tween::KillAll(this);
    if (const auto spawner = std::exchange(_spawner, nullptr)) spawner->Clear(true, true, true);
    co_await Model::LevelLoadController::instance()->UnloadLevel();
}

void LevelSelectEngine::Render(Game::Level::LevelData& data) {
    _renderTime = Engine::Time::time();
    _display->Setup(data.GetThemeAtY(0.0f), data);
    _spawner->Setup(this);
    _spawner->SetLevel(data, data);
    // Has to come before NodeAt, which reads the lists filled here. They hold pointers into the
    // data, so the data must outlive their use.
    FindNodes(data);
    _camera->ResetPosition({0.0f, NodeAt(1, false).transform().position().y}, nullptr);
    _spawner->Clear(true, true, true);
    SnapToY(cameraY());
}

void LevelSelectEngine::FindNodes(const Game::Level::LevelData& data) {
    _levels.clear();
    _bonusLevels.clear();
    data.tree().root().AllData([this](SpawnSettings& record) {
        if (record.GetDynamicField("_isBonusLevel").name.empty()) return;
        (record.GetDynamicField("_isBonusLevel").value > 0.0f ? _bonusLevels : _levels).push_back(&record);
        _topNodeY = std::max(_topNodeY, record.transform().position().y);
    });
    const auto indexOf = [](const SpawnSettings* node) { return node->GetDynamicField("_index").value; };
    // NodeAt looks nodes up by their place in these lists, so the order in the tree can't be
    // relied on.
    std::ranges::sort(_levels, {}, indexOf);
    std::ranges::sort(_bonusLevels, {}, indexOf);
}

// Main index 1 is at place 0, and lower ones are clamped to it; bonus indices are places already.
// This needs indices without gaps, and one past the end throws std::out_of_range.
SpawnSettings& LevelSelectEngine::NodeAt(int index, bool isBonusLevel) const {
    return *(isBonusLevel ? _bonusLevels.at(index) : _levels.at(std::max(0, index - 1)));
}

const Game::Level::LevelTheme* LevelSelectEngine::themeInView() const {
    const Game::Level::LevelData* level = _spawner ? _spawner->level() : nullptr;
    if (!level || !_camera) return nullptr;
    return level->GetThemeAtY(_selected ? _selected->transform().position().y : cameraY());
}

float LevelSelectEngine::cameraY() const {
    return _camera->transform().position2D().y;
}

float LevelSelectEngine::WorldYOf(Engine::Vec2 screenPoint) const {
    return _camera->managedCamera()->ScreenToWorldPoint(screenPoint).y;
}

float LevelSelectEngine::ButtonDepth() const {
    return cameraY() - WorldYOf(_levelButtonCentre->position2D());
}

void LevelSelectEngine::UpdateScrollRange() {
    // Each frame, since the window may have changed its shape.
    _camera->UpdateZoom();
    _scroller.SetRange(kWorldMinY, _topNodeY + ButtonDepth() + kScrollAboveTopNode);
}

void LevelSelectEngine::Step(float deltaTime) {
    if (!IsLoaded()) return;
    _spawner->Step(deltaTime, 0.0f);
    UpdateScrollRange();
    // A drag or a tween sets the camera's height itself, so coasting waits until neither does.
    if (!_isDragging && !_locked && !_moving) SnapToY(_scroller.Coast(cameraY(), deltaTime));
}

void LevelSelectEngine::SnapToY(float y) {
    _camera->transform().setPosition(Engine::Vec2(0.0f, y));
    _spawner->Spawn(y);
}

void LevelSelectEngine::MoveTo(int index, int challengeIndex, bool isBonusLevel, bool force, float tweenTime,
                               bool notify) {
    // Puts the node one unit above the button: a node at 30 with a depth of 3 gives 32, and the
    // button is then at 29.
    const float target = NodeAt(index, isBonusLevel).transform().position().y - kNodeAboveButton + ButtonDepth();
    const float distance = std::abs(target - cameraY());
    Engine::Tween::KillAll(this);
    _scroller.Stop();
    _moving = !force && distance >= kMinMove;
    if (_moving) {
        // Without a tweenTime, 3 units take 0.3 seconds and 20 units are cut to 0.5. A tweenTime
        // of 0.8 raises the upper limit and is kept, while 0.1 becomes 0.2.
        const float time = Engine::Clamp(tweenTime > 0.0f ? tweenTime : distance / kCameraFocusSpeed, kMinMoveTime,
                                         std::max(tweenTime, kMaxMoveTime));
        Engine::Tween::Between(this, cameraY(), target, time, [this](float y) { SnapToY(y); })
            .SetEase(Engine::Ease::InOutQuad)
            .OnComplete([this] { _moving = false; });
    } else {
        SnapToY(target);
    }
    // Sent as the move starts, not when it arrives.
    if (notify) EventChallengeSelected(index, challengeIndex, isBonusLevel, force);
}

void LevelSelectEngine::SetSelected(int index, bool isBonusLevel) {
    const SpawnSettings& node = NodeAt(index, isBonusLevel);
    // Choosing the same node again sends no event; any other choice first announces a cleared
    // selection.
    if (&node != _selected) ClearSelected();
    _selected = &node;
}

void LevelSelectEngine::ClearSelected() {
    _selected = nullptr;
    EventChallengeSelected(-1, -1, false, false);
}

float LevelSelectEngine::ScreenOffsetOf(int index, bool isBonusLevel) const {
    const Engine::Camera& camera = *_camera->managedCamera();
    const Engine::Vec2 node = NodeAt(index, isBonusLevel).transform().position();
    // SnapToY keeps the camera at x 0, so world x 0 marks the middle of the screen.
    return camera.WorldToScreenPoint(node).x - camera.WorldToScreenPoint(Engine::Vec2(0.0f)).x;
}

float LevelSelectEngine::RevealChallenges(int index, bool isBonusLevel, float delay) {
    auto* node = dynamic_cast<LevelElement*>(_spawner->GetElementForSettings(NodeAt(index, isBonusLevel), false));
    return node ? node->TransitionToComplete(delay) : 0.0f;
}

float LevelSelectEngine::RevealUnlockedLevels(std::span<const int> unlockedLevels, float delay) {
    float end = 0.0f;
    for (const int index : unlockedLevels) {
        auto* node = dynamic_cast<LevelElement*>(_spawner->GetElementForSettings(NodeAt(index, false), true));
        if (node) end = node->TransitionToUnlocked(delay);
        // A node that isn't found still uses up its interval. Three found nodes with no delay
        // start at 0, 0.15 and 0.3 seconds, and the last ends at 0.7.
        delay += kUnlockInterval;
    }
    return end;
}

void LevelSelectEngine::OnPointerClick(const Engine::PointerEvent& pointer) {
    if (!IsLoaded() || _isDragging || _locked || _moving) return;
    const LevelElement* node = NearestNode(_camera->managedCamera()->ScreenToWorldPoint(pointer.position));
    // Read before the clearing, since a tap while something is selected only deselects. Bonus
    // nodes can be chosen even while locked.
    const bool hadSelection = _selected != nullptr;
    ClearSelected();
    if (hadSelection || !node || !(node->IsBonusLevel() || node->IsUnlocked())) return;
    _selected = node->settings();
    MoveTo(node->index(), 0, node->IsBonusLevel(), false, -1.0f, true);
}

void LevelSelectEngine::OnBeginDrag(const Engine::PointerEvent& pointer) {
    if (!IsLoaded() || _locked || _moving) return;
    _isDragging = true;
    _dragStart = pointer.position;
    _cameraStartY = cameraY();
}

void LevelSelectEngine::OnDrag(const Engine::PointerEvent& pointer) {
    if (!IsLoaded() || !_isDragging) return;
    // Both points are converted anew through the present camera, because the camera moves during
    // the drag and a stored world point would go stale. A finger 2 units up lowers the camera by
    // 2, so the map follows it.
    const float delta = WorldYOf(pointer.position) - WorldYOf(_dragStart);
    SnapToY(_scroller.Drag(cameraY(), _cameraStartY - delta, _camera->cameraRect().height, Engine::Time::deltaTime()));
    if (std::abs(delta) > kRealDrag) ClearSelected();
}

void LevelSelectEngine::OnEndDrag(const Engine::PointerEvent&) {
    // A drag that OnBeginDrag refused never set the flag, so its end leaves the selection alone.
    if (std::exchange(_isDragging, false)) ClearSelected();
}

void LevelSelectEngine::OnScroll(const Engine::PointerEvent&, float notches) {
    if (!IsLoaded() || _isDragging || _locked || _moving) return;
    ClearSelected();
    const float viewHeight = _camera->cameraRect().height;
    // Two notches in a view 10 units high ask for a move of 3 units.
    SnapToY(_scroller.Nudge(cameraY(), notches * kWheelStep * viewHeight, viewHeight));
}

}
