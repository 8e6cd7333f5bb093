/*
 * Serves drafts to the game's loading code from memory. `Add` announces an asset and stores its
 * text under its entry name, by which `ReadDocument` finds it again.
 */
#include "bake/DraftBundle.h"

#include "bake/Baker.h"
#include "engine/data/Bundle.h"
#include "engine/data/TypeInfo.h"

namespace Bake {

using Engine::Bundle;

std::string DraftBundle::StoredText(const AssetDraft& asset) {
    Json stored = asset.data;
    // The entry's name carries the type.
    stored.erase("type");
    return stored.dump();
}

void DraftBundle::Add(const AssetDraft& asset) {
    AddEntry(asset.type, asset.name);
    // The text is a snapshot: later changes to the draft do not reach it.
    _documents[Bundle::AssetEntry(Engine::Types::Find(asset.type)->name, asset.name)] = {StoredText(asset),
                                                                                         asset.Origin()};
}

std::string DraftBundle::ReadFile(std::string_view path) {
    const auto found = _files.find(Bundle::FileEntry(path));
    if (found == _files.end()) throw Engine::DataError(_name, path, "the bundle holds no such file");
    return found->second;
}

Engine::AssetSource::Document DraftBundle::ReadDocument(const Entry& entry) {
    const Stored& stored = _documents.at(Bundle::AssetEntry(entry.type, entry.name));
    return {stored.text, stored.file};
}

}
