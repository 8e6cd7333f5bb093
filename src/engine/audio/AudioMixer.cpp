/*
 * Builds a throwaway mixer from the loaded layout, so an `Error` from its constructor fails the
 * load.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/Mixer.h"
#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(AudioMixer, "AudioMixer");

void AudioMixer::OnLoaded(const Reader& reader) const {
    try {
        const Mixer trial(_layout);
    } catch (const Error& error) {
        reader.Fail(error.what());
    }
}

}
