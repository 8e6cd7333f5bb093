/*
 * Hands out layer numbers by first use of a name, and builds masks from names in content.
 */
#include "engine/scene/Layers.h"

#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace Engine {
namespace {

/// Kept for the whole process, so that a number held in a static stays true from one world to the next.
std::vector<std::string>& Names() {
    static std::vector<std::string> names = [] {
        std::vector<std::string> first{"Default"};
        // The full capacity is reserved at once, so that adding a name never moves the strings
        // that `NameOf` views point into.
        first.reserve(Layers::kCount);
        return first;
    }();
    return names;
}

}

int Layers::FromName(std::string_view name) {
    auto& names = Names();
    // An unknown name gives the list's size, which is the next free number, or `kCount` when full.
    const auto layer = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (layer == kCount) throw Error("There is no room for another layer, \"{}\"", name);
    if (layer == std::ssize(names)) names.emplace_back(name);
    return layer;
}

std::string_view Layers::NameOf(int layer) {
    return layer >= 0 && layer < std::ssize(Names()) ? std::string_view(Names()[layer]) : "";
}

void LayerMask::Read(const Reader& reader) {
    *this = {};
    if (reader.IsString() && reader.AsString() == "All") {
        *this = All();
        return;
    }
    for (std::size_t i = 0; i < reader.size(); ++i) *this = *this | Of(reader[i].AsString());
}

}
