#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/data/Zip.h"

namespace Bake {

/// All that the game's data folder is to hold, gathered in memory.
class DataFolder {
public:
    /// Each throws when the name is taken or would leave its place.
    void AddEntry(const std::string& bundle, const std::string& entry, std::string bytes);
    void AddFile(const std::string& path, std::string bytes);
    void AddDependency(const std::string& bundle, const std::string& needed);

    const std::map<std::string, Engine::ZipEntries>& bundles() const { return _bundles; }
    const Engine::ZipEntries& bundle(const std::string& name) { return _bundles[name]; }

    /// Packs the bundles and their manifest, writes the files that differ, and removes bundles that are no more.
    void Write(const std::filesystem::path& folder) const;

private:
    std::set<std::string> AllDependencies(const std::string& bundle) const;
    Engine::ZipEntries Manifest() const;

    std::map<std::string, Engine::ZipEntries> _bundles;
    std::map<std::string, std::string> _files;
    std::map<std::string, std::set<std::string>> _dependencies;
};

}
