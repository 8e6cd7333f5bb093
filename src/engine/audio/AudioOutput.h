#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/ClipDecoder.h"
#include "engine/audio/MixGraph.h"
#include "engine/audio/Voice.h"

namespace Engine {

class AudioDevice;
class Mixer;
class SampleStream;

/// All that exists only while somebody listens: the graph, the samples its voices are using, and either a loudspeaker
/// that draws on it in real time or a listener that is handed each frame's worth.
class AudioOutput {
public:
    using Listener = std::function<void(std::span<const StereoFrame>)>;

    /// To the loudspeaker. Throws when there is none.
    AudioOutput();
    explicit AudioOutput(Listener listener);
    ~AudioOutput();

    bool IsLive() const { return _device != nullptr; }
    /// In the background when live; else before it returns, so that a recording is the same every time.
    void Decode(ClipDecoder::Task task);

    /// The answer names no voice when all are taken.
    VoiceId Start(std::shared_ptr<Samples> samples, double seconds, const VoiceSettings& settings);
    /// These two ignore a voice that has ended.
    void Steer(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);

    /// Once a frame.
    void Advance(const Mixer& mixer, double realSeconds);

private:
    struct Slot {
        std::shared_ptr<Samples> samples;
        std::shared_ptr<SampleStream> stream;
        unsigned serial = 0;
    };

    MixVoice* Find(VoiceId id);
    void Release(int index);
    /// Decodes what the voices of long sounds are about to play, on a thread of its own.
    void Feed(const std::stop_token& stop);

    MixGraph _graph;
    std::array<Slot, MixGraph::kVoiceCount> _slots;
    unsigned _serial = 0;
    ClipDecoder _decoder;
    std::mutex _streamsMutex;  ///< Over the streams of the slots, and the flag.
    std::condition_variable_any _feedWake;
    bool _streamAdded = false;
    std::jthread _feeder;  ///< Only when live.

    Listener _listener;
    std::vector<StereoFrame> _rendered;
    double _framesOwed = 0;

    std::unique_ptr<AudioDevice> _device;  ///< Last, so that its thread stops before the graph and the samples go.
};

}
