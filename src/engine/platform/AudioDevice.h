#pragma once

#include <cstdint>

namespace Engine {

class MixGraph;

/// The loudspeaker. While one lives, the system's audio thread draws on the graph.
class AudioDevice {
public:
    /// Throws when the machine has no sound output.
    explicit AudioDevice(MixGraph& graph);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    std::uint32_t _id = 0;
};

}
