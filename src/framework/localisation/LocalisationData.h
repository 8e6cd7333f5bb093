#pragma once

#include <boost/describe.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Kavu::Localisation {

inline constexpr std::string_view kFolder = "Localisation";
inline constexpr std::string_view kKeyFile = "keys.json";

/// The key file: which language files there are, and which key each position of their texts belongs to.
struct LocalisationKeys {
    std::vector<std::string> _languageFiles;
    std::vector<std::string> _keys;
};
BOOST_DESCRIBE_STRUCT(LocalisationKeys, (), (_languageFiles, _keys))

/// A language file: its texts in the order of the keys.
struct LocalisationData {
    std::string _code;
    std::vector<std::string> _strings;
};
BOOST_DESCRIBE_STRUCT(LocalisationData, (), (_code, _strings))

}
