#pragma once

#include <string>
#include <vector>

namespace Pelmo::Tests {

/// The levels of the game's catalogue, by name, in the order of the map. Read from the sources, so that tests can be
/// made for each before anything has started.
struct Catalogue {
    static const Catalogue& shipped();

    /// The levels, then the bonus levels.
    std::vector<std::string> AllLevels() const;
    /// A level's name as a test may end with it.
    static std::string TestName(std::string level);

    std::vector<std::string> levels;  ///< Never empty.
    std::vector<std::string> bonusLevels;
};

}
