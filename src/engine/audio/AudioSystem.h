#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace Engine {

class AudioOutput;
struct StereoFrame;

/// The world's sound. Until one of the three ways of listening is chosen, sources only keep time: no file is read and
/// nothing is mixed. Game code cannot tell the difference, so a run is the same with and without sound.
class AudioSystem final : public System {
public:
    static AudioSystem& Get() { return World::Get<AudioSystem>(); }
    AudioSystem();
    ~AudioSystem() override;

    /// Plays through the loudspeaker; where there is none it warns once and stays silent. Call it before any content
    /// is loaded, so that sounds are decoded ahead of their first use.
    void OpenDevice();
    /// Writes the mix to a WAV file, frame by frame. Throws when the file cannot be written.
    void RecordTo(const std::filesystem::path& path);
    /// Hands over the mix at the end of each frame, as much as the unscaled clock moved.
    void Listen(std::function<void(std::span<const StereoFrame>)> listener);
    /// Null while nobody listens.
    AudioOutput* output() const { return _output.get(); }

    Mixer& mixer() { return _mixer; }
    /// For every choice that only the ear can notice. The game's shared generator is left alone.
    RandomGenerator& random() { return _random; }

    void Run(Phase phase) override;
    int order() const override { return kOrder; }

private:
    static constexpr int kOrder = 70;

    Mixer _mixer;
    RandomGenerator _random;
    std::unique_ptr<AudioOutput> _output;
};

}
