/*
 * Opens the first haptic device once, at construction, and keeps it only if its rumble effect
 * starts, so that with no usable device `_device` stays null and playing does nothing.
 */
#include "engine/platform/Rumble.h"

#include <SDL.h>

namespace Engine {

Rumble::Rumble() : _systemStarted(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    SDL_Haptic* device = _systemStarted && SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    if (!device) return;
    if (SDL_HapticRumbleInit(device) == 0) {
        _device = device;
    } else {
        SDL_HapticClose(device);
    }
}

Rumble::~Rumble() {
    if (_device) SDL_HapticClose(static_cast<SDL_Haptic*>(_device));
    if (_systemStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Rumble::Play(float strength, std::uint32_t milliseconds) {
    if (_device) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_device), strength, milliseconds);
}

}
