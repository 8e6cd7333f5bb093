#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/SharedBytes.h"

namespace Engine {

/// The bytes of an archive's files, by name.
using ZipEntries = std::map<std::string, std::string, std::less<>>;

/// Packs the entries uncompressed and undated, so the same entries always give the same bytes.
std::string Zip(const ZipEntries& entries);

/// An archive of stored files, read in place: each file is a view into the archive's bytes, which all copies share, so
/// opening one neither copies nor allocates its files.
class ZipArchive {
public:
    using Files = std::map<std::string, std::string_view, std::less<>>;

    /// Checks it whole. Throws when it is cut short, a checksum is wrong, or a file is compressed or encrypted.
    explicit ZipArchive(std::string bytes);

    const Files& files() const { return _files; }
    /// A file's bytes, which keep the archive's alive for as long as they live. Null when there is no such file.
    SharedBytes Share(std::string_view name) const;

private:
    std::shared_ptr<const std::string> _bytes;
    Files _files;
};

}
