/*
 * Reads the level names from the JSON in the source tree on first use and hands the same object to
 * every later caller.
 */
#include "support/Catalogue.h"

#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "support/SourceDir.h"

namespace Pelmo::Tests {
namespace {

std::vector<std::string> Names(const Engine::Reader& list) {
    std::vector<std::string> names;
    for (std::size_t index = 0; index < list.size(); ++index) names.push_back(list[index].Get("level").AsString());
    return names;
}

Catalogue Read() {
    const auto path = SourceDir() / "content" / "catalogue.json";
    const auto json = Engine::ParseJson(Engine::ReadFile(path), path.string());
    Engine::ReadContext context{.file = path.string()};
    const Engine::Reader catalogue(*json, context);
    Catalogue read{.levels = Names(catalogue.Get("levels")), .bonusLevels = Names(catalogue.Get("bonusLevels"))};
    // Keeps the promise that `levels` is never empty; `bonusLevels` may be.
    if (read.levels.empty()) throw Engine::Error("{} has no levels", path.string());
    return read;
}

}

const Catalogue& Catalogue::shipped() {
    // Built by the first call, so it also serves tests that are being registered before main runs.
    static const Catalogue catalogue = Read();
    return catalogue;
}

std::vector<std::string> Catalogue::AllLevels() const {
    std::vector<std::string> all = levels;
    all.insert(all.end(), bonusLevels.begin(), bonusLevels.end());
    return all;
}

std::string Catalogue::TestName(std::string level) {
    // GoogleTest takes no dash in a test's name: "a-1" becomes "a_1".
    std::ranges::replace(level, '-', '_');
    return level;
}

}
