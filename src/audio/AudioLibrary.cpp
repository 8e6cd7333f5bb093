/*
 * Resolves sound keys to clips and volumes through a chain of libraries. `OnLoaded` indexes the
 * library's own items, and `Find` looks there first and then climbs through the parents, so the
 * nearest definition wins. Nearly every other query rests on `Find`. The index points into
 * `_items`, both for keys and for values, so that vector must not be resized or reordered after
 * loading.
 */
#include "audio/AudioLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/Register.h"

namespace Kavu::Audio {

ENGINE_REGISTER(AudioLibrary, "AudioLibrary");

Engine::AudioClip* AudioLibraryItem::GetClip() {
    const int count = static_cast<int>(clips.size());
    if (count == 0) return nullptr;
    if (count == 1) return clips.front();

    // In order, the index wraps: with three clips, 2 is followed by 0. The initial -1 makes the
    // first pick 0.
    int index = (_lastIndex + 1) % count;
    if (selectAtRandom) {
        // Draws again until the variant differs from the last one. This can end only because at
        // least two clips are left here.
        do {
            index = Engine::AudioSystem::Get().random().Range(0, count);
        } while (index == _lastIndex);
    }
    _lastIndex = index;
    return clips[index];
}

void AudioLibrary::OnLoaded(const Engine::Reader& reader) {
    // The library that closes a cycle is the last of it to finish loading, so the walk comes back here.
    for (const AudioLibrary* ancestor = inherited(); ancestor; ancestor = ancestor->inherited()) {
        if (ancestor == this) reader.Fail("the library is its own ancestor");
    }
    // `emplace` keeps the first entry, so of two items with the same key the later one is never
    // found.
    for (AudioLibraryItem& item : _items) _lookup.emplace(item.key, &item);
}

AudioLibraryItem* AudioLibrary::Find(std::string_view key, bool includeInherited) const {
    if (const auto found = _lookup.find(key); found != _lookup.end()) return found->second;
    return includeInherited && HasParent() ? _parent->Find(key, true) : nullptr;
}

Engine::AudioClip* AudioLibrary::GetClipForKey(std::string_view key) {
    AudioLibraryItem* item = Find(key, true);
    return item ? item->GetClip() : nullptr;
}

float AudioLibrary::GetVolumeForKey(std::string_view key) const {
    const AudioLibraryItem* item = Find(key, true);
    return item ? item->volumeScale : 1;
}

bool AudioLibrary::ContainsKey(std::string_view key, bool includeInherited) const {
    return Find(key, includeInherited) != nullptr;
}

bool AudioLibrary::IsOverride(std::string_view key) const {
    return ContainsKey(key, false) && HasParent() && _parent->ContainsKey(key, true);
}

std::vector<std::string> AudioLibrary::GetKeys(bool includeInherited) const {
    std::vector<std::string> keys;
    for (const AudioLibrary* library = this; library; library = includeInherited ? library->inherited() : nullptr) {
        for (const AudioLibraryItem& item : library->_items) {
            // An item is listed only if a lookup from this library lands on that very item, which
            // drops overridden ancestors and repeated keys.
            if (Find(item.key, true) == &item) keys.push_back(item.key);
        }
    }
    return keys;
}

std::optional<std::vector<std::string>> AudioLibrary::GetInheritedKeys() const {
    if (!HasParent()) return std::nullopt;
    std::vector<std::string> keys = _parent->GetKeys(true);
    std::erase_if(keys, [this](const std::string& key) { return ContainsKey(key, false); });
    return keys;
}

void AudioLibrary::SetupAudioSource(Engine::AudioSource& source, std::string_view key) {
    // Parents are left out here, unlike in `GetClipForKey`, so an inherited key changes nothing.
    AudioLibraryItem* item = Find(key, false);
    if (!item) return;
    source.setClip(item->GetClip());
    source.setVolume(item->volumeScale);
}

}
