/*
 * Fades the prompt in when the player enters the floor and out when it leaves, starting a tween
 * only on a change.
 */
#include "game/player/DragPrompt.h"

#include "engine/data/Register.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/player/Player.h"

namespace Pelmo::Game {

using namespace Engine;

ENGINE_REGISTER(DragPrompt, "DragPrompt");

namespace {

constexpr float kFadeInTime = 1.0f;
constexpr float kFadeInDelay = 0.15f;
constexpr float kFadeOutTime = 0.2f;

}

void DragPrompt::OnStart() {
    RequireComponent<CanvasGroup>().setAlpha(1.0f);
}

void DragPrompt::OnUpdate() {
    if (!_player || _player->IsInFloor() == _inFloor) return;
    _inFloor = !_inFloor;
    auto& group = RequireComponent<CanvasGroup>();
    // Stops an unfinished fade, which would otherwise go on writing the same alpha as the new one.
    Tween::KillAll(&group);
    // Starting from the current alpha avoids a jump: a fade-in interrupted at 0.4 goes from 0.4 to
    // 0.
    Tween::Between(&group, group.alpha(), _inFloor ? 1.0f : 0.0f, _inFloor ? kFadeInTime : kFadeOutTime,
                   [&group](float alpha) { group.setAlpha(alpha); })
        .SetDelay(_inFloor ? kFadeInDelay : 0.0f);
}

}
