#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmo::Fuzz {

using Seeds = std::vector<std::string>;

/// One kind of outside data to attack. A target registers itself in its own source file.
struct Target {
    Target(std::string_view name, std::function<Seeds()> makeSeeds, std::function<void(const std::string&)> run);

    static std::vector<const Target*>& All();

    std::string_view name;
    std::function<Seeds()> makeSeeds;             ///< Sound inputs, as the game or the baker writes them.
    std::function<void(const std::string&)> run;  ///< An exception that leaves it is a finding.
};

/// Ends the program, as a finding, when a promise about the data is broken.
void Require(bool holds, std::string_view promise);

/// The same folder each time, emptied.
std::filesystem::path ScratchFolder();

}
