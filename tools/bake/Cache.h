#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Results of slow work as files named by a hash of their inputs. Any number of bakers may share the folder, and
/// deleting it only costs time.
class Cache {
public:
    /// With an empty path nothing is kept.
    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::string Get(const std::vector<std::string_view>& key, const std::function<std::string()>& make) const;

private:
    std::filesystem::path _folder;
};

}
