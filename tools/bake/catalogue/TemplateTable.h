#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/Baker.h"

namespace Pelmo::Game::Level {
class LevelData;
}

namespace Bake {

/// Every template that content names in an `AssetReference`, in order of name, and how many instances of each the
/// busiest stretch of any level needs.
class TemplateTable {
public:
    explicit TemplateTable(Baker& baker);

    /// Takes a level's needs into account, and answers the rows that it uses, ascending. Throws for an unknown
    /// template.
    std::vector<int> AddLevel(const Pelmo::Game::Level::LevelData& level);
    const std::string& BundleOf(int row) const;
    /// The `TemplateDataVO`.
    Json ToAsset() const;

private:
    struct Row {
        std::string bundle;
        int count = 0;
    };

    void FindReferences(Baker& baker, const Json& value);

    std::map<std::string, Row> _rows;
};

}
