/*
 * Keeps a few decoded blocks of a streamed sound, from the place where it is played onwards.
 * Follow notes the block being played, Feed decodes the missing ones from there on, and Holds and
 * Frame let the mixer read them. `_held` tells which block each slot has, -1 for none, and hands
 * the data from the feeding side to the reading side, which may be different threads.
 */
#include "engine/audio/SampleStream.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/VorbisDecoder.h"
#include "engine/core/Log.h"

namespace Engine {

SampleStream::SampleStream(std::shared_ptr<const Samples> samples)
    : _samples(std::move(samples)), _blockCount((_samples->frames + kBlockFrames - 1) / kBlockFrames) {
    for (std::size_t slot = 0; slot < kBlocks; ++slot) {
        _data[slot].resize(static_cast<std::size_t>(kBlockFrames) * _samples->channels);
        _held[slot] = -1;
    }
}

SampleStream::~SampleStream() = default;

int SampleStream::BlockOf(int frame) const {
    return frame / kBlockFrames;
}

int SampleStream::SlotOf(int block) const {
    for (int slot = 0; slot < kBlocks; ++slot) {
        if (_held[slot].load(std::memory_order_acquire) == block) return slot;
    }
    return -1;
}

void SampleStream::Follow(double position) {
    // Interpolation reaches one frame back, so at position 0 a loop needs the last frame, and the
    // block of that one is followed.
    const int frame = static_cast<int>(position) - 1;
    _followed.store(BlockOf(frame < 0 ? (frame + _samples->frames) % _samples->frames : frame),
                    std::memory_order_release);
}

bool SampleStream::Holds(double first, double last, bool loop) const {
    const int frames = _samples->frames;
    // Interpolation also reaches two frames ahead, and this end is exclusive.
    const int end = static_cast<int>(last) + 3;
    for (int frame = static_cast<int>(first) - 1; frame < end;) {
        const int index = loop ? (frame % frames + frames) % frames : frame;
        if (index < 0) {
            frame = 0;
        } else if (index >= frames) {
            break;
        } else {
            if (SlotOf(BlockOf(index)) < 0) return false;
            // On to the next block, or round to the first from the last, which is shorter than the others.
            frame += std::min((BlockOf(index) + 1) * kBlockFrames, frames) - index;
        }
    }
    return true;
}

const std::int16_t* SampleStream::Frame(int frame) const {
    // Call it only for a frame that Holds has confirmed: for a missing block SlotOf gives -1,
    // which is no slot.
    const auto slot = static_cast<std::size_t>(SlotOf(BlockOf(frame)));
    return _data[slot].data() + static_cast<std::ptrdiff_t>(frame % kBlockFrames) * _samples->channels;
}

void SampleStream::Feed() {
    if (failed() || !_samples->ready.load(std::memory_order_acquire)) return;
    if (!_samples->file || _samples->file->empty()) {
        _failed.store(true, std::memory_order_release);
        return;
    }
    const int channels = _samples->channels;
    try {
        if (!_reader) _reader = std::make_unique<VorbisReader>(*_samples->file, channels, _samples->frames);
        const int window = std::min(kBlocks, _blockCount);
        for (int ahead = 0; ahead < window; ++ahead) {
            // Read anew for each block, as the mixer may have moved on while the last one was
            // decoded.
            const int first = _followed.load(std::memory_order_acquire);
            const int block = (first + ahead) % _blockCount;
            if (SlotOf(block) >= 0) continue;
            // Only a block that lies behind the followed one is replaced: the mixer will not need it for a while.
            const auto behind = [&](int held) {
                // Counted round the loop: with 10 blocks, a window of 4 and block 8 followed,
                // blocks 8, 9, 0 and 1 stay, while 2 gives (2 - 8 + 10) % 10 = 4 and may go.
                return held < 0 || (held - first + _blockCount) % _blockCount >= window;
            };
            // There is such a slot: the wanted block is missing, so at most window - 1 slots hold
            // blocks of the window.
            const auto slot = static_cast<std::size_t>(
                std::ranges::find_if(_held, [&](const std::atomic<int>& held) { return behind(held.load()); }) -
                _held.begin());
            // Withdrawn first, so that SlotOf does not find the old block while its data is
            // overwritten.
            _held[slot].store(-1, std::memory_order_release);

            const int start = block * kBlockFrames;
            const int count = std::min(kBlockFrames, _samples->frames - start);
            const std::span<std::int16_t> data(_data[slot].data(), static_cast<std::size_t>(count) * channels);
            _reader->Read(start, data);
            const std::vector<std::int16_t>& head = _samples->data;
            const auto startSample = static_cast<std::size_t>(start) * channels;
            // Where the head that was decoded beforehand reaches into the block, its samples
            // replace the reader's.
            if (startSample < head.size()) {
                const std::size_t overlap = std::min(head.size() - startSample, data.size());
                std::copy_n(head.begin() + static_cast<std::ptrdiff_t>(startSample), overlap, data.begin());
            }
            _held[slot].store(block, std::memory_order_release);
        }
    } catch (const Error& error) {
        Log::Error("[AudioClip] Cannot go on playing a sound: {}", error.what());
        _failed.store(true, std::memory_order_release);
    }
}

}
