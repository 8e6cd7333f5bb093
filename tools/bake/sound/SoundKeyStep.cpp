#include "audio/AudioLibrary.h"
#include "bake/Baker.h"
#include "engine/data/Assets.h"

namespace Bake::Sound {
namespace {

/// Every theme inherits this library, so a key in it is heard wherever its user is placed.
constexpr std::string_view kGameLibrary = "GameSounds";
constexpr std::string_view kInterfaceLibrary = "InterfaceSounds";

void Require(Baker& baker, const AssetDraft& asset, const std::string& key, std::string_view name) {
    if (key.empty()) return;
    baker.world();
    const auto* library = Engine::Assets::Find<Kavu::Audio::AudioLibrary>(name);
    if (!library || !library->ContainsKey(key, true)) {
        baker.Error(asset.source, fmt::format("{} has no sound \"{}\"", name, key));
    }
}

void CheckKeysIn(Baker& baker, const AssetDraft& asset, const Json& value) {
    if (value.is_object()) {
        Require(baker, asset, value.value("_audioKey", ""), kGameLibrary);
        if (const auto button = value.find("ButtonAudio"); button != value.end() && button->is_object()) {
            Require(baker, asset, button->value("_key", ""), kInterfaceLibrary);
        }
        // A placement's override for a sound trigger.
        if (value.contains("stringValue") && value.value("name", "") == "_key") {
            Require(baker, asset, value["stringValue"], kGameLibrary);
        }
    }
    if (!value.is_structured()) return;
    for (const Json& inner : value) CheckKeysIn(baker, asset, inner);
}

/// The keys that content names; those that code names are checked with each library.
void CheckSoundKeys(Baker& baker) {
    for (const std::string_view type : {"Template", "LevelData"}) {
        for (const AssetDraft* asset : baker.Assets(type)) CheckKeysIn(baker, *asset, asset->data);
    }
}

const Step kStep("sound keys", Stage::Check, CheckSoundKeys);

}
}
