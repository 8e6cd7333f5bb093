#pragma once

#include <map>
#include <string>

#include "engine/data/Assets.h"
#include "engine/data/Zip.h"

namespace Bake {

struct AssetDraft;

/// A bundle that is not packed yet, open to the game's loading code. Complaints name the source files.
class DraftBundle final : public Engine::AssetSource {
public:
    /// `files` must outlive it.
    DraftBundle(std::string name, const Engine::ZipEntries& files) : _name(std::move(name)), _files(files) {}

    /// An asset's JSON as a bundle keeps it.
    static std::string StoredText(const AssetDraft& asset);

    const std::string& name() const { return _name; }
    void Add(const AssetDraft& asset);
    std::string ReadFile(std::string_view path) override;

private:
    Document ReadDocument(const Entry& entry) override;

    struct Stored {
        std::string text;
        std::string file;
    };

    std::string _name;
    const Engine::ZipEntries& _files;
    std::map<std::string, Stored> _documents;
};

}
