#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SampleStream.h"
#include "engine/data/Assets.h"
#include "engine/data/Register.h"

namespace Engine {
namespace {

constexpr int kMostFrames = 600 * kMixRate;
/// Longer sounds, the music, the beds of ambience and the longest effects, are decoded as they play. Each voice of one
/// holds `kBlocks` of it, so a sound half as long again as those saves a third while it plays and all of it while not.
constexpr int kLeastStreamedFrames = 6 * SampleStream::kBlockFrames;

bool IsStreamed(int frames) {
    return frames >= kLeastStreamedFrames;
}

}

ENGINE_REGISTER(AudioClip, "AudioClip");

std::size_t AudioClip::memoryBytes() const {
    if (IsStreamed(_frames)) return _fileBytes;
    return sizeof(std::int16_t) * _frames * _channels;
}

void AudioClip::OnLoaded(const Reader& reader) {
    if (_rate < 1 || _rate > kMixRate || _channels < 1 || _channels > 2 || _frames < 1 || _frames > kMostFrames) {
        reader.Fail("the sound's rate, channels or length is out of range");
    }
    _source = reader.context().source;
    // A loudspeaker cannot wait for the decoder when the sound is first played, as a recording can.
    const AudioOutput* output = AudioSystem::Get().output();
    if (output && output->IsLive()) RequestSamples();
}

const std::shared_ptr<Samples>& AudioClip::RequestSamples() {
    if (_samples) return _samples;
    _samples = std::make_shared<Samples>();
    _samples->rate = _rate;
    _samples->channels = _channels;
    _samples->frames = _frames;
    _samples->streamed = IsStreamed(_frames);
    try {
        // A streamed sound keeps its file in its samples, which live as long as the clip, and shares it with the
        // bundle rather than holding a copy.
        const ClipDecoder::Task task{_file, _source->ShareFile(_file), _samples};
        _fileBytes = task.file->size();
        if (AudioOutput* output = AudioSystem::Get().output()) {
            output->Decode(task);
        } else {
            task.Run();
        }
    } catch (const Error& error) {
        Log::Error("[AudioClip] Cannot play {}: {}", _file, error.what());
        _samples->ready = true;
    }
    return _samples;
}

}
