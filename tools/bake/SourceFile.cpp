/*
 * Lists the content folder's files, derives each one's name and bundle from its path alone, and
 * reads contents only when asked. Nothing is kept, so each `Read` or `ReadJson` goes to the disk
 * again.
 */
#include "bake/SourceFile.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/Files.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

// "themes/forest/art/Leaf.svg" gives "theme-forest", and "levels/Cave.json" gives "level-Cave".
std::string BundleOf(const fs::path& relative, const std::string& name) {
    const std::vector<std::string> parts(relative.begin(), relative.end());
    if (parts.size() < 2) return {};
    if (parts[0] == "builtin" || parts[0] == "common") return parts[0];
    // A file directly in "themes" has two parts and belongs to no theme.
    if (parts[0] == "themes" && parts.size() > 2) return "theme-" + parts[1];
    if (parts[0] == "levels") return "level-" + name;
    return {};
}

}

std::vector<SourceFile> SourceFile::Scan(const fs::path& contentFolder) {
    std::vector<SourceFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(contentFolder)) {
        const std::string fileName = entry.path().filename();
        if (!entry.is_regular_file() || fileName.starts_with('.') || fileName.ends_with('~')) continue;
        const fs::path relative = entry.path().lexically_relative(contentFolder);
        const std::string name = fileName.substr(0, fileName.find('.'));
        files.push_back({relative.generic_string(), name, BundleOf(relative, name), entry.path()});
    }
    // Directory iteration has no fixed order; sorting gives the same list on every machine.
    std::ranges::sort(files, {}, &SourceFile::path);
    return files;
}

std::string SourceFile::Read() const {
    return Engine::ReadFile(fullPath);
}

Json SourceFile::ReadJson() const {
    // One set for each object still open, so {"a": {"a": 1}} passes while {"a": 1, "a": 2} throws.
    // Without this check the parser would accept the repeated key silently.
    std::vector<std::set<std::string>> keys;
    const auto refuseRepeatedKeys = [&keys](int, Json::parse_event_t event, Json& value) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        if (event == Json::parse_event_t::object_end) keys.pop_back();
        if (event == Json::parse_event_t::key && !keys.back().insert(value.get<std::string>()).second)
            throw std::runtime_error(fmt::format("{} is given twice in one object", value.dump()));
        return true;
    };
    return Json::parse(Read(), refuseRepeatedKeys, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

}
