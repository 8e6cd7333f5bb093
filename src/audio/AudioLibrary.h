#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"

namespace Engine {
class AudioClip;
class AudioSource;
}

namespace Kavu::Audio {

/// One sound of a library, with its variants.
class AudioLibraryItem {
public:
    /// The next variant, never the same twice running; null when there is none.
    Engine::AudioClip* GetClip();

    std::string key;
    std::vector<Engine::Handle<Engine::AudioClip>> clips;
    bool selectAtRandom = true;
    float volumeScale = 1;

private:
    int _lastIndex = -1;

    BOOST_DESCRIBE_CLASS(AudioLibraryItem, (), (key, clips, selectAtRandom, volumeScale), (), ())
};

/// Sounds by key. A library that is not a master takes the keys it lacks from its parent.
class AudioLibrary final : public Engine::Asset {
public:
    bool IsMaster() const { return _isMaster; }
    AudioLibrary* parent() const { return _parent; }
    bool HasParent() const { return !_isMaster && _parent; }

    /// Null for an unknown key.
    Engine::AudioClip* GetClipForKey(std::string_view key);
    /// 1 for an unknown key.
    float GetVolumeForKey(std::string_view key) const;
    bool ContainsKey(std::string_view key, bool includeInherited) const;
    /// Whether this library hides an ancestor's sound with one of its own.
    bool IsOverride(std::string_view key) const;

    /// Each once: its own in order, then each ancestor's.
    std::vector<std::string> GetKeys(bool includeInherited) const;
    /// The keys that only ancestors hold; nothing without a parent.
    std::optional<std::vector<std::string>> GetInheritedKeys() const;

    /// Gives the source the clip and volume of a key of this library's own; leaves it alone for any other.
    void SetupAudioSource(Engine::AudioSource& source, std::string_view key);

    void OnLoaded(const Engine::Reader& reader);

private:
    const AudioLibrary* inherited() const { return HasParent() ? parent() : nullptr; }
    AudioLibraryItem* Find(std::string_view key, bool includeInherited) const;

    bool _isMaster = true;
    Engine::Handle<AudioLibrary> _parent;
    std::vector<AudioLibraryItem> _items;

    std::map<std::string_view, AudioLibraryItem*> _lookup;

    BOOST_DESCRIBE_CLASS(AudioLibrary, (Asset), (), (), (_isMaster, _parent, _items))
};

}
