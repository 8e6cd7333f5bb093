#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The bytes of an archive's files, by name.
using ZipEntries = std::map<std::string, std::string, std::less<>>;

/// Packs the entries uncompressed and undated, so the same entries always give the same bytes.
std::string Zip(const ZipEntries& entries);

/// Unpacks a whole archive. Throws when it is cut short or a checksum is wrong.
ZipEntries Unzip(std::string_view archive);

}
