#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/audio/Samples.h"

namespace Engine {

class VorbisReader;

/// The part of a long sound around the place where one voice plays it, decoded a block at a time ahead of need. The
/// mixing thread follows and reads; one other thread at a time feeds.
class SampleStream {
public:
    static constexpr int kBlockFrames = 16384;
    static constexpr int kBlocks = 4;

    /// The samples must be ready and streamed.
    explicit SampleStream(std::shared_ptr<const Samples> samples);
    ~SampleStream();

    /// Mixing thread: from which frame on the waveform is needed, and whether the frames around `first` to `last`
    /// are all at hand. Frames beyond the end wrap round in a loop.
    void Follow(double position);
    bool Holds(double first, double last, bool loop) const;
    /// A frame that `Holds` has answered for.
    const std::int16_t* Frame(int frame) const;
    bool failed() const { return _failed.load(std::memory_order_acquire); }

    /// Decodes the blocks from the followed one on that are missing. A damaged file is a logged error, after which
    /// the stream fails.
    void Feed();

private:
    int BlockOf(int frame) const;
    int SlotOf(int block) const;

    std::shared_ptr<const Samples> _samples;
    int _blockCount;
    std::unique_ptr<VorbisReader> _reader;  ///< Opened by the first feed.
    std::array<std::vector<std::int16_t>, kBlocks> _data;
    std::array<std::atomic<int>, kBlocks> _held;  ///< The block that each slot holds, or -1.
    std::atomic<int> _followed = 0;
    std::atomic<bool> _failed = false;
};

}
