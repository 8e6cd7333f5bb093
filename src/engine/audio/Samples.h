#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/SharedBytes.h"

namespace Engine {

/// The waveform of a clip, shared between the thread that decodes it and the thread that mixes it. The format is
/// fixed from the start; `data` belongs to the decoder until `ready` is set, and never changes afterwards.
struct Samples {
    int rate = 0;      ///< Frames a second.
    int channels = 1;  ///< 1 or 2.
    int frames = 0;
    bool streamed = false;  ///< A long sound, which each voice that plays it decodes as it goes.
    /// Interleaved: the whole waveform, or only its folded start when streamed. Stays empty when the file could not
    /// be decoded.
    std::vector<std::int16_t> data;
    SharedBytes file;  ///< Encoded, when streamed; shared with its clip.
    std::atomic<bool> ready = false;
};

}
