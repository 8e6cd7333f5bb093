/*
 * Changes process-wide settings for the lifetime of an object, an environment variable or SDL's
 * audio driver hint. The former value is kept as an optional, so that the destructor can tell one
 * to put back from one to remove.
 */
#include "support/Environment.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace Pelmo::Tests {

Variable::Variable(const char* name, const std::optional<std::string>& value) : _name(name) {
    // With 0, SDL_WasInit gives the mask of all subsystems that are up.
    if (SDL_WasInit(0) != 0) throw std::runtime_error(fmt::format("{} cannot be set while SDL runs", name));
    if (const char* old = std::getenv(name)) _old = old;
    Set(value);
}

Variable::~Variable() {
    if (SDL_WasInit(0) != 0) {
        ADD_FAILURE() << _name << " cannot be put back while SDL runs: it is set before SDL starts and put back after";
        return;
    }
    Set(_old);
}

void Variable::Set(const std::optional<std::string>& value) const {
    if (value) setenv(_name, value->c_str(), 1);
    if (!value) unsetenv(_name);
}

AudioDriver::AudioDriver(const char* name) {
    if (const char* old = SDL_GetHint(SDL_HINT_AUDIODRIVER)) _old = old;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
}

AudioDriver::~AudioDriver() {
    if (_old) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, _old->c_str(), SDL_HINT_OVERRIDE);
    if (!_old) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}
