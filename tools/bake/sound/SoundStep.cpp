/*
 * Turns sound recipes into audio libraries and encoded clips. `BakeSounds` first reads the shared
 * instruments, then has `AddLibrary` write a library for each source, along with clips that still
 * hold their recipe as text, and has `CheckRole` compare the source with the keys the game asks
 * for. Only then does `RenderClip` replace those recipes with an encoded file and its
 * measurements. The sources must stay until the last role is checked, because `CheckRole` looks up
 * parents among them.
 */
#include <set>

#include "audio/SoundKeys.h"
#include "bake/Baker.h"
#include "bake/sound/Synthesiser.h"
#include "bake/sound/VorbisEncoder.h"
#include "engine/data/Codec.h"

namespace Bake::Sound {
namespace {

namespace Keys = Pelmo::Audio::SoundKeys;
using Engine::Reader;

// Part of the cache key, whose other part is the recipe's text. A change to the synthesis or
// encoding code alters neither, so clips already cached keep their old sound until this is
// changed.
constexpr std::string_view kCacheVersion = "sound 1";
constexpr std::string_view kSourceType = "SoundRecipes";

/// `base` with the members of the object at `changes` laid over it.
Json Overlaid(Json base, const Reader& changes) {
    // Goes one level deep: a member that is itself a list or object, such as `partials`, is
    // replaced whole and not merged.
    changes.ForEachMember([&](const std::string& key, const Reader& value) { base[key] = value.json(); });
    return base;
}

/// Reads a member that is for the library, not for the synthesiser, and removes it.
template <class T>
T Take(Json& object, const Reader& place, const char* key, T fallback) {
    // Reads from the merged object but reports errors at the place in the source where the sound
    // is written.
    const auto found = Reader(object, place.context(), place.place()).Find(key);
    T value = found ? found->As<T>() : std::move(fallback);
    // Erased even when it was just read, since what remains of the object is later read as a
    // `Recipe`, which has no such member.
    object.erase(key);
    return value;
}

Json ReadInstruments(Baker& baker) {
    Json instruments = Json::object();
    for (const AssetDraft* draft : baker.Assets("Instruments")) {
        baker.Try(draft->source, [&] {
            Engine::ReadContext context{.file = draft->source};
            const Reader all = Reader(draft->data, context).Get("instruments");
            // The parsed track is dropped: this only makes a malformed instrument fail here, at
            // its own source, and not in a track that uses it.
            all.ForEachMember([](const std::string&, const Reader& instrument) { instrument.As<Track>(); });
            // An instrument read later replaces an earlier one of the same name.
            instruments = Overlaid(instruments, all);
        });
        baker.RemoveAsset(*draft);
    }
    return instruments;
}

Json WithInstruments(const Reader& tracks, const Json& instruments) {
    Json resolved = Json::array();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const auto use = tracks[i].Find("use");
        if (use && !instruments.contains(use->AsString())) use->Fail("no such instrument");
        // The track's own members win: with an instrument of decay 2 and noise 5, a track that
        // sets decay 1 gets decay 1 and noise 5.
        resolved.push_back(Overlaid(use ? instruments[use->AsString()] : Json::object(), tracks[i]));
        resolved.back().erase("use");
    }
    return resolved;
}

/// Adds a clip for each variant, still holding its recipe, and returns the library's item.
Json AddClips(Baker& baker, const AssetDraft& library, const std::string& key, Json sound, const Reader& place) {
    // The default is a single variant at the written pitch. Both members have to be taken out
    // before the recipe is read below.
    const auto variants = Take(sound, place, "variants", std::vector{0.0f});
    const bool inOrder = Take(sound, place, "inOrder", false);
    const auto recipe = Reader(sound, place.context(), place.place()).As<Recipe>();
    if (variants.empty()) place.Fail("expected at least one variant");

    Json names = Json::array();
    for (const float semitones : variants) {
        Recipe variant = recipe;
        // Variants of 0 and 2 on a recipe with seed 7 give clips ending in ".1" and ".2", the
        // second two semitones higher with seed 8, so its random choices differ as well.
        variant.transpose += semitones;
        variant.seed += static_cast<int>(names.size());
        const std::string name = fmt::format("{}.{}.{}", library.name, key, names.size() + 1);
        baker.AddAsset(library.bundle, name, {{"type", "AudioClip"}, {"recipe", Engine::ToJson(variant)}},
                       library.source);
        names.push_back(name);
    }
    return {{"key", key}, {"clips", names}, {"selectAtRandom", !inOrder}};
}

void AddLibrary(Baker& baker, const AssetDraft& draft, const Json& instruments) {
    Engine::ReadContext context{.file = draft.source};
    const Reader source(draft.data, context);
    source.ForEachMember([](const std::string& key, const Reader& value) {
        if (!std::set<std::string>{"type", "role", "parent", "defaults", "sounds"}.contains(key))
            value.Fail("unknown field");
    });

    Json library = {{"type", "AudioLibrary"}, {"_items", Json::array()}};
    if (const auto parent = source.Find("parent")) {
        library["_isMaster"] = false;
        library["_parent"] = parent->AsString();
    }
    const auto defaults = source.Find("defaults");
    if (const auto sounds = source.Find("sounds")) {
        sounds->ForEachMember([&](const std::string& key, const Reader& place) {
            // The library's defaults lie underneath and the sound's own members on top.
            Json sound = Overlaid(defaults ? Overlaid({}, *defaults) : Json(), place);
            // Taken from the sound itself and not from the merged object, so tracks among the
            // defaults are never used. It replaces the raw tracks, which still name their
            // instruments.
            sound["tracks"] = WithInstruments(place.Get("tracks"), instruments);
            library["_items"].push_back(AddClips(baker, draft, key, std::move(sound), place));
        });
    }
    baker.AddAsset(draft.bundle, draft.name, std::move(library), draft.source);
}

void RenderClip(Baker& baker, AssetDraft& clip) {
    // The same text is the input of the synthesis and its cache key, so clips with equal recipes
    // share one cached result.
    const auto text = clip.data.at("recipe").get<std::string>();
    const auto recipe = Engine::FromJson<Recipe>(text);
    // The frame count goes in front of the file, so that a cached clip need not be opened to be measured.
    const std::string cached = baker.Cached({kCacheVersion, text}, [&] {
        try {
            const Waveform wave = Synthesise(recipe);
            return fmt::format("{} {}", wave.frames(), EncodeVorbis(wave, recipe.loop > 0));
        } catch (const Engine::Error& error) {
            // A recipe does not know its clip, so the name is added here.
            throw Engine::Error("{}: {}", clip.name, error.what());
        }
    });
    const std::string file = clip.name + ".ogg";
    // Cuts at the first space only; later ones belong to the encoded data. For "96000 ..." the
    // `stoi` below stops at that space and gives 96000.
    baker.AddBundleFile(clip.bundle, file, cached.substr(cached.find(' ') + 1));
    // Replaces the data whole, which also drops the recipe from the baked clip.
    clip.data = {{"type", "AudioClip"},
                 {"_file", file},
                 {"_rate", recipe.rate},
                 {"_channels", recipe.stereo ? 2 : 1},
                 {"_frames", std::stoi(cached)}};
}

/// The keys that the level's two music mixers are set to ask for.
std::vector<std::string> MusicKeys(Baker& baker, bool layered) {
    const AssetDraft* wiring = baker.FindAsset("Template", "GameSound");
    // Without the template no music keys are known, so none are demanded.
    if (!wiring) return {};
    const Json& components = wiring->data.at("components");
    if (!layered) {
        auto keys = components.at("FoliageMusicMixer").at("_foliageLayers").get<std::vector<std::string>>();
        keys.emplace_back(Keys::kMusicBed);
        return keys;
    }
    std::vector<std::string> keys;
    for (const Json& layer : components.at("GameMusicLayerMixer").at("_musicLayers")) keys.push_back(layer.at("key"));
    return keys;
}

std::vector<std::string> RequiredKeys(Baker& baker, const std::string& role) {
    if (role == "interface") return {Keys::kInterface.begin(), Keys::kInterface.end()};
    if (role == "game") return {Keys::kGame.begin(), Keys::kGame.end()};
    if (role == "map") return {Keys::kMapBeds.begin(), Keys::kMapBeds.end()};
    if (role != "layers" && role != "phrases") {
        // An unknown role throws, whereas a missing sound is reported by `CheckRole`, which then
        // goes on to the next key.
        throw Engine::Error("role: expected interface, game, layers, phrases or map");
    }
    std::vector<std::string> keys = MusicKeys(baker, role == "layers");
    keys.insert(keys.end(), Keys::kAmbience.begin(), Keys::kAmbience.end());
    return keys;
}

void CheckRole(Baker& baker, const AssetDraft& draft) {
    if (!draft.data.contains("role")) return;
    std::set<std::string> keys;
    std::set<const AssetDraft*> seen;
    // Walks up through the parents, whose sounds count as the library's own. `seen` ends the walk
    // if libraries name each other as parents in a circle.
    for (const AssetDraft* library = &draft; library && seen.insert(library).second;
         library = baker.FindAsset(kSourceType, library->data.value("parent", ""))) {
        const Json sounds = library->data.value("sounds", Json::object());
        for (const auto& sound : sounds.items()) keys.insert(sound.key());
    }
    for (const std::string& key : RequiredKeys(baker, draft.data["role"])) {
        if (!keys.contains(key)) baker.Error(draft.source, fmt::format("no sound \"{}\", which the game plays", key));
    }
}

void BakeSounds(Baker& baker) {
    const Json instruments = ReadInstruments(baker);
    const std::vector<AssetDraft*> sources = baker.Assets(kSourceType);
    for (const AssetDraft* draft : sources) {
        baker.Try(draft->source, [&] {
            AddLibrary(baker, *draft, instruments);
            CheckRole(baker, *draft);
        });
    }
    for (const AssetDraft* draft : sources) baker.RemoveAsset(*draft);
    // The clips are asked for only now, so that the list includes those just added.
    baker.ForEach(baker.Assets("AudioClip"), [&](AssetDraft& clip) { RenderClip(baker, clip); });
}

const Step kStep("sounds", Stage::Convert, BakeSounds);

}
}
