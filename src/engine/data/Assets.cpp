/*
 * Finds named assets across the open sources and loads each from its JSON when it is first asked
 * for. A source registers itself on construction, AddEntry gives it empty slots, and Find has Load
 * fill the slot that fits, then returns a pointer to an asset that the source still owns.
 */
#include "engine/data/Assets.h"

#include "engine/data/Json.h"
#include "engine/data/TypeInfo.h"

namespace Engine {

AssetSource::AssetSource() {
    auto& sources = World::Get<Assets>()._sources;
    // Handles of closed sources read as null; they are swept out when the next source opens.
    std::erase(sources, nullptr);
    sources.emplace_back(this);
}

AssetSource::~AssetSource() {
    // The assets' destructors must not find a source that is half gone.
    Expire();
}

Asset* AssetSource::Find(std::string_view name, std::type_index type) {
    for (auto [at, end] = _slots.equal_range(name); at != end; ++at) {
        Slot& slot = at->second;
        // A request for plain Asset takes the first entry of that name, whatever its type.
        if (type != typeid(Asset) && !slot.type->Is(type)) continue;
        if (!slot.asset) Load(at->first, slot);
        return slot.asset.get();
    }
    return nullptr;
}

std::vector<AssetSource::Entry> AssetSource::entries() const {
    std::vector<Entry> all;
    all.reserve(_slots.size());
    for (const auto& [name, slot] : _slots) all.push_back({std::string(Types::ShortName(slot.type->name)), name});
    return all;
}

void AssetSource::AddEntry(std::string_view type, std::string name) {
    const TypeInfo* info = Types::Find(type);
    if (!info || !info->Is(typeid(Asset))) throw Error("\"{}\" has the unknown asset type \"{}\"", name, type);
    for (auto [at, end] = _slots.equal_range(name); at != end; ++at) {
        // Only the same exact type clashes; a base and a derived type may share a name.
        if (at->second.type == info) throw Error("There are two of {} \"{}\"", type, name);
    }
    _slots.emplace(std::move(name), Slot{info, nullptr});
}

void AssetSource::Load(const std::string& name, Slot& slot) {
    const Document document = ReadDocument({std::string(Types::ShortName(slot.type->name)), name});
    const auto json = ParseJson(document.text, document.file);
    ReadContext context{.file = document.file, .source = this};

    // In its slot before it is read, so that assets may refer to each other, or to themselves.
    slot.asset.reset(static_cast<Asset*>(slot.type->create().release()));
    slot.asset->setName(name);
    try {
        slot.type->read(*slot.asset, Reader(*json, context));
    } catch (...) {
        // Emptied again, so that a half-read asset is not found later and the next Find retries
        // the load.
        slot.asset.reset();
        throw;
    }
}

Asset* Assets::Find(std::string_view name, std::type_index type) {
    // The first match ends the search, so an older source hides a newer one's asset of the same
    // name and type.
    for (AssetSource* source : World::Get<Assets>()._sources) {
        if (Asset* asset = source ? source->Find(name, type) : nullptr) return asset;
    }
    return nullptr;
}

void Assets::ThrowMissing(std::string_view name) {
    throw Error("There is no fitting asset named \"{}\"", name);
}

}
