#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/audio/MixVoice.h"

namespace Engine {

/// Writes the mix to a 16-bit stereo WAV file as it comes. The file is whole after every write.
class WavWriter {
public:
    /// Both throw when the file cannot be written.
    explicit WavWriter(std::filesystem::path path);
    void Write(std::span<const StereoFrame> frames);

private:
    std::filesystem::path _path;
    std::ofstream _file;
    std::uint32_t _bytes = 0;
};

}
