#pragma once

#include "engine/audio/MixerLayout.h"
#include "engine/data/Asset.h"

namespace Engine {

/// A mixer's layout as an asset, checked when it is loaded.
class AudioMixer final : public Asset {
public:
    const MixerLayout& layout() const { return _layout; }

    void OnLoaded(const Reader& reader) const;

private:
    MixerLayout _layout;

    BOOST_DESCRIBE_CLASS(AudioMixer, (Asset), (), (), (_layout))
};

}
