#pragma once

#include <memory>
#include <string>

#include "engine/data/Asset.h"

namespace Engine {

class AssetSource;
struct Samples;

/// A sound in a bundle. Its length is always known; the file is read and decoded only once somebody listens.
class AudioClip final : public Asset {
public:
    /// Seconds.
    float length() const { return static_cast<float>(_frames) / static_cast<float>(_rate); }
    /// What it takes once decoded. A long sound keeps only its file, and each voice that plays it a few blocks.
    std::size_t memoryBytes() const;

    /// The waveform, which the first call sets out to decode.
    const std::shared_ptr<Samples>& RequestSamples();

    void OnLoaded(const Reader& reader);

private:
    std::string _file;
    int _rate = 1;
    int _channels = 1;
    int _frames = 0;

    Handle<AssetSource> _source;
    std::shared_ptr<Samples> _samples;
    std::size_t _fileBytes = 0;

    BOOST_DESCRIBE_CLASS(AudioClip, (Asset), (), (), (_file, _rate, _channels, _frames))
};

}
