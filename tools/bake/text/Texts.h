#pragma once

#include <map>
#include <string>
#include <vector>

namespace Bake {

class Baker;

/// The texts of one language, gathered from all the files of its folder.
struct Language {
    struct Text {
        std::string value;
        std::string source;  ///< The file that errors name.
    };

    std::string code;
    std::map<std::string, Text> texts;  ///< By key.
};

/// Reads content/localisation, in the order of its list of languages. Throws, naming the file, at the first one that
/// cannot be understood.
std::vector<Language> ReadLanguages(Baker& baker);

}
