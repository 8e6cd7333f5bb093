/*
 * Hands out the mix graph's voices and keeps alive the samples and streams that they play. When
 * live, the device draws on the graph while a feeder thread decodes ahead for long sounds;
 * otherwise `Advance` renders each frame's share for the listener. A voice is known by its slot
 * and a serial number, and its slot is released once the voice is idle.
 */
#include "engine/audio/AudioOutput.h"

#include <chrono>

#include "engine/audio/Mixer.h"
#include "engine/audio/SampleStream.h"
#include "engine/core/Math.h"
#include "engine/platform/AudioDevice.h"

namespace Engine {

namespace {

/// Well within the time that the blocks ahead of a voice last, even at the highest pitch.
constexpr auto kFeedInterval = std::chrono::milliseconds(40);

}

AudioOutput::AudioOutput() {
    // Done before either thread starts, and the device comes last, when voices and feeder are
    // ready for it.
    for (int index = 0; index < MixGraph::kVoiceCount; ++index) _graph.voice(index).SetLive(true);
    _feeder = std::jthread([this](const std::stop_token& stop) { Feed(stop); });
    _device = std::make_unique<AudioDevice>(_graph);
}

AudioOutput::AudioOutput(Listener listener) : _listener(std::move(listener)) {}

// Defined here, where `AudioDevice` and `SampleStream` are complete types. The device goes first,
// then the feeder is stopped and joined while the mutex and slots it uses still exist.
AudioOutput::~AudioOutput() = default;

void AudioOutput::Decode(ClipDecoder::Task task) {
    if (IsLive()) {
        _decoder.Enqueue(std::move(task));
    } else {
        task.Run();
    }
}

VoiceId AudioOutput::Start(std::shared_ptr<Samples> samples, double seconds, const VoiceSettings& settings) {
    for (int index = 0; index < MixGraph::kVoiceCount; ++index) {
        if (!_graph.voice(index).IsIdle()) continue;
        // The voice may have ended since the last `Advance`, with its slot still holding the old
        // sound.
        Release(index);
        auto stream = samples->streamed ? std::make_shared<SampleStream>(samples) : nullptr;
        if (stream) {
            // The feeder reads only the slot's stream, so samples and serial are set outside the
            // lock.
            const std::scoped_lock lock(_streamsMutex);
            _slots[index].stream = stream;
            _streamAdded = true;
            _feedWake.notify_one();
        }
        _slots[index].samples = std::move(samples);
        _slots[index].serial = ++_serial;
        const VoiceId id{index, _serial};
        // Settings go in before the start, so the first frames already have the right gain and
        // pitch.
        Steer(id, settings);
        _graph.voice(index).Start(*_slots[index].samples, seconds, stream.get());
        return id;
    }
    return {};
}

MixVoice* AudioOutput::Find(VoiceId id) {
    // If voice 2 played as serial 7 and was taken again as 8, the old id no longer matches and
    // finds nothing.
    return id && _slots[id.index].serial == id.serial ? &_graph.voice(id.index) : nullptr;
}

void AudioOutput::Steer(VoiceId id, const VoiceSettings& settings) {
    MixVoice* voice = Find(id);
    if (!voice) return;
    voice->controls.gain = settings.gain;
    voice->controls.pitch = settings.pitch;
    voice->controls.bus = settings.group;
    voice->controls.loop = settings.loop;
    voice->controls.paused = settings.paused;
}

void AudioOutput::Stop(VoiceId id) {
    // Only a request: the slot keeps its samples until the voice reports that it is idle.
    if (MixVoice* voice = Find(id)) voice->controls.stopped = true;
}

void AudioOutput::Advance(const Mixer& mixer, double realSeconds) {
    mixer.Apply(_graph);
    if (_listener) {
        _framesOwed += realSeconds * kMixRate;
        _rendered.resize(std::max(0, RoundToInt(_framesOwed)));
        // The rounding error is carried over, so it never adds up: 800.4 frames owed render 800
        // and leave 0.4, and 800.6 render 801 and leave -0.4.
        _framesOwed -= static_cast<double>(_rendered.size());
        _graph.Render(_rendered);
        _listener(_rendered);
    }
    for (int index = 0; index < MixGraph::kVoiceCount; ++index) {
        if (_graph.voice(index).IsIdle()) Release(index);
    }
}

void AudioOutput::Release(int index) {
    Slot& slot = _slots[index];
    slot.samples = nullptr;
    // No id handed out has serial 0, so old ids stop matching. Call this only for an idle voice,
    // as it lets go of what the voice plays.
    slot.serial = 0;
    if (!slot.stream) return;
    const std::scoped_lock lock(_streamsMutex);
    slot.stream = nullptr;
}

void AudioOutput::Feed(const std::stop_token& stop) {
    std::array<std::shared_ptr<SampleStream>, MixGraph::kVoiceCount> streams;
    std::unique_lock lock(_streamsMutex);
    while (!stop.stop_requested()) {
        bool any = false;
        for (std::size_t index = 0; index < streams.size(); ++index) {
            // Copies keep the streams alive while they decode without the lock, so `Start` and
            // `Release` need not wait for that.
            streams[index] = _slots[index].stream;
            any = any || streams[index];
        }
        // Cleared under the same lock as the copying, so a stream added during decoding sets it
        // again and the wait below returns at once.
        _streamAdded = false;
        lock.unlock();
        for (std::shared_ptr<SampleStream>& stream : streams) {
            if (stream) stream->Feed();
            stream = nullptr;
        }
        lock.lock();
        // A new voice is fed at once, so that it starts as soon as a whole waveform would.
        const auto added = [this] { return _streamAdded; };
        if (any) {
            _feedWake.wait_for(lock, stop, kFeedInterval, added);
        } else {
            // With no streams there is nothing to refill, so it sleeps until one is added or a
            // stop is requested.
            _feedWake.wait(lock, stop, added);
        }
    }
}
}
