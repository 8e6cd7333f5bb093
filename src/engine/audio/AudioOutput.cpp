#include "engine/audio/AudioOutput.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Math.h"
#include "engine/platform/AudioDevice.h"

namespace Engine {

AudioOutput::AudioOutput() : _device(std::make_unique<AudioDevice>(_graph)) {}

AudioOutput::AudioOutput(Listener listener) : _listener(std::move(listener)) {}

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
        _slots[index] = {std::move(samples), ++_serial};
        const VoiceId id{index, _serial};
        Steer(id, settings);
        _graph.voice(index).Start(*_slots[index].samples, seconds);
        return id;
    }
    return {};
}

MixVoice* AudioOutput::Find(VoiceId id) {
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
    if (MixVoice* voice = Find(id)) voice->controls.stopped = true;
}

void AudioOutput::Advance(const Mixer& mixer, double realSeconds) {
    mixer.Apply(_graph);
    if (_listener) {
        _framesOwed += realSeconds * kMixRate;
        _rendered.resize(std::max(0, RoundToInt(_framesOwed)));
        _framesOwed -= static_cast<double>(_rendered.size());
        _graph.Render(_rendered);
        _listener(_rendered);
    }
    for (int index = 0; index < MixGraph::kVoiceCount; ++index) {
        if (_graph.voice(index).IsIdle()) _slots[index] = {};
    }
}

}
