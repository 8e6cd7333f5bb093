/*
 * Opens the default sound output as stereo floats and has SDL's audio thread fill each buffer from
 * the graph. The graph is held by bare pointer, so it must outlive the device.
 */
#include "engine/platform/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/MixGraph.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr Uint16 kBufferFrames = 512;  ///< About 11 ms: short enough for a sound to feel part of the touch.

void FillBuffer(void* graph, Uint8* buffer, int bytes) {
    static_cast<MixGraph*>(graph)->Render({reinterpret_cast<StereoFrame*>(buffer), bytes / sizeof(StereoFrame)});
}

}

AudioDevice::AudioDevice(MixGraph& graph) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error("{}", SDL_GetError());
    SDL_AudioSpec format{};
    format.freq = kMixRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = kBufferFrames;
    format.callback = FillBuffer;
    format.userdata = &graph;
    // The last 0 allows no change of format, so SDL converts whatever the hardware wants.
    _id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_id == 0) {
        // Copied first, since SDL_QuitSubSystem may overwrite SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error("{}", reason);
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(_id, 0);
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(_id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}
