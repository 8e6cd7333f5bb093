/*
 * Opens and closes a barrier, either by a trigger, which plays the vines' clip, or from a stored
 * state, which sets their final pose at once. Both ways go through SetOpen, the one place that
 * changes the flag and the body, so the two agree. OnSpawn creates the vines of the chosen type; a
 * type out of range leaves none, and the door then works without them.
 */
#include "elements/switches/DoorElement.h"

#include "engine/graphics/Renderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "framework/animation/AnimationController.h"
#include "game/level/LevelTheme.h"
#include "game/level/RegisterState.h"
#include "game/level/SpawnSettings.h"

namespace Pelmo::Game::Elements {
namespace {

constexpr std::string_view kClipOpen = "Open";
constexpr float kVineRotation = 90.0f;
constexpr float kVineScale = 1.2f;

}

ENGINE_REGISTER(DoorElement, "DoorElement");
PELMO_REGISTER_STATE(DoorElement::DoorState, "Pelmo.Game.Elements.DoorElement+DoorState");

void DoorElement::Trigger() {
    SetOpen(!_triggered);
    // SetOpen has already flipped the flag, so this reads the new state: opening plays the clip
    // forwards, closing plays it backwards.
    if (_vines) _vines->Play(kClipOpen, _triggered ? _speed : -_speed);
}

void DoorElement::SetState(const State& state) {
    const auto* stored = state.As<DoorState>();
    // With no stored DoorState, the door takes the state it was placed with.
    SetOpen(stored ? stored->triggered : _startsOpen);
    if (_vines) _vines->SampleAndHold(kClipOpen, _triggered ? 1.0f : 0.0f);
}

void DoorElement::OnLevelReset() {
    SetState(settings()->lastState());
}

void DoorElement::SetTheme(const Level::LevelTheme& theme) {
    if (!_vines) return;
    const int count = _vines->transform().childCount();
    if (count < 2) Engine::Log::Error("[DoorElement] The vines of type {} need at least two children", _type);
    for (int i = 0; i < count; ++i) {
        // Three children get the blends 0, 0.5 and 1. The max keeps a single child from dividing
        // zero by zero.
        const float blend = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
        auto& vine = _vines->transform().GetChild(i).RequireComponent<Engine::Renderer>();
        vine.properties().SetColor(Engine::kPropertyColor, theme.SampleThemeColor(Level::ThemeGroup::Door, blend));
    }
}

Engine::Rect DoorElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                               const Configurations::ElementConfiguration&) const {
    // The same box, 8 by 4 around the origin, for each type.
    return Engine::Rect::FromMinMax({-4.0f, -2.0f}, {4.0f, 2.0f});
}

void DoorElement::OnSpawn() {
    EnsureId();
    if (_vines) {
        _vines->object().SetActive(false);
        _vines->object().Destroy();
    }
    // Has to be null before the check below, which can return early: the other methods test this
    // handle to learn whether there are vines.
    _vines = nullptr;
    if (_type < 0 || _type >= std::ssize(_vineTemplates)) {
        Engine::Log::Error("[DoorElement] {} has the type {}, but there are {}", id(), _type, _vineTemplates.size());
        return;
    }

    Engine::SceneObject& vines = Engine::Instantiate(*_vineTemplates[static_cast<std::size_t>(_type)], &transform());
    vines.transform().setLocalPosition(Engine::Vec3(0.0f));
    vines.transform().setLocalRotation(kVineRotation);
    vines.transform().setLocalScale(kVineScale);
    _vines = &vines.RequireComponent<AnimationController>();
}

void DoorElement::SetOpen(bool open) {
    _triggered = open;
    _rigidBody->object().SetActive(!open);
}

}
