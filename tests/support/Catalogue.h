#pragma once

#include <string>
#include <vector>

namespace Pelmo::Tests {

/// The levels of the game's catalogue, by name, in the order of the map. Read from the sources, so that tests can be
/// made for each before anything has started.
struct Catalogue {
    static const Catalogue& shipped();

    std::vector<std::string> levels;  ///< Never empty.
    std::vector<std::string> bonusLevels;
};

}
