#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/level/LevelDraft.h"
#include "game/level/DynamicField.h"

namespace Bake {

/// Works out a placement's value for *every* overridable field of its element, defaults included: a pooled element
/// would otherwise keep the values of its last use.
class Overrides final : public Pelmo::Game::Level::DynamicFieldVisitor {
public:
    using Ids = std::map<std::string, std::string>;

    /// Show it to an element that still has its defaults; it leaves the placement's values there.
    /// `ids` holds the id of each named placement of the level.
    Overrides(const Placement& placement, const Ids& ids, Baker& baker)
        : _placement(placement), _ids(ids), _baker(baker) {}

    /// Fails for an override that the element did not list.
    const std::vector<Pelmo::Game::Level::DynamicField>& fields() const;
    /// The names of the placements that it refers to.
    const std::vector<std::string>& targets() const { return _targets; }

private:
    void Visit(const Field& field) override;
    float ReadValue(const Field& field, const Json& given) const;
    std::string ReadText(const Field& field, const Json& given);
    [[noreturn]] void Fail(const Field& field, std::string_view expected, const Json& given) const;

    const Placement& _placement;
    const Ids& _ids;
    Baker& _baker;
    std::vector<Pelmo::Game::Level::DynamicField> _fields;
    std::vector<std::string> _targets;
};

}
