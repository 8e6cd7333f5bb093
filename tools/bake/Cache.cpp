#include "bake/Cache.h"

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/platform/SafeFile.h"

namespace Bake {
namespace {

/// Two hashes of different texts make 128 bits.
std::string Fingerprint(const std::vector<std::string_view>& parts) {
    std::string joined;
    for (const std::string_view part : parts) joined += fmt::format("{}:{}", part.size(), part);
    const size_t forwards = std::hash<std::string>()(joined);
    std::ranges::reverse(joined);
    return fmt::format("{:016x}{:016x}", forwards, std::hash<std::string>()(joined));
}

std::string Checksum(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

}

std::string Cache::Get(const std::vector<std::string_view>& key, const std::function<std::string()>& make) const {
    if (_folder.empty()) return make();

    // Entries are not synced to the disk, so each starts with a checksum that shows one cut short by a crash.
    const std::filesystem::path path = _folder / Fingerprint(key);
    const std::string entry = Engine::ReadFileIfPresent(path).value_or("");
    std::string result = entry.substr(std::min(entry.size(), Checksum({}).size()));
    if (entry.starts_with(Checksum(result))) return result;

    result = make();
    try {
        Engine::WriteFile(path, Checksum(result) + result);
    } catch (const std::runtime_error& failure) {
        Engine::Log::Warning("Not cached: {}", failure.what());
    }
    return result;
}

}
