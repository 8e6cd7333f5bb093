/*
 * Expands inheritance in place and depth first: a base is completed before anything merges with
 * it. `_seen` limits each asset to one expansion, whether the loop or an heir gets there first,
 * and `_open` holds the chain under way, which reveals circles.
 */
#include "bake/Extends.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/Baker.h"

namespace Bake {
namespace {

constexpr std::string_view kTemplateType = "Template";

class Expander {
public:
    explicit Expander(Baker& baker) : _baker(baker) {}

    void Expand(AssetDraft& asset) {
        if (!_seen.insert(&asset).second) return;
        _open.push_back(&asset);
        // `Try` holds exceptions back, so the pop below also runs for an asset that failed.
        _baker.Try(asset.source, [&] {
            ExpandMembers(asset.data, asset.name);
            Inherit(asset.data, asset.type, asset.name);
        });
        _open.pop_back();
    }

private:
    void ExpandMembers(Json& value, const std::string& place) {
        if (!value.is_structured()) return;
        for (auto& [key, member] : value.items()) {
            if (!member.is_structured()) continue;
            const std::string memberPlace = place + '/' + key;
            ExpandMembers(member, memberPlace);
            // The merge brings along the template's "type", which has no place inside an asset.
            if (Inherit(member, kTemplateType, memberPlace)) member.erase("type");
        }
    }

    bool Inherit(Json& value, std::string_view type, const std::string& place) {
        if (!value.contains("extends")) return false;
        const Json name = value["extends"];
        AssetDraft* base = name.is_string() ? _baker.FindAsset(type, name.get<std::string>()) : nullptr;
        if (!base)
            throw std::runtime_error(fmt::format("{}: extends {}, but no {} has that name", place, name.dump(), type));
        // Must come before `Expand`, which would return at once for an open asset and leave its
        // unfinished data to be merged.
        if (std::ranges::find(_open, base) != _open.end())
            throw std::runtime_error(fmt::format("{}: extends {} in a circle", place, name.dump()));

        Expand(*base);
        value.erase("extends");
        Json merged = base->data;
        // {"a": 1, "b": 2} patched with {"b": null, "c": 3} gives {"a": 1, "c": 3}.
        merged.merge_patch(value);
        value = std::move(merged);
        return true;
    }

    Baker& _baker;
    std::set<const AssetDraft*> _seen;
    std::vector<const AssetDraft*> _open;
};

}

void ExpandExtends(Baker& baker) {
    Expander expander(baker);
    for (AssetDraft* asset : baker.Assets()) expander.Expand(*asset);
}

}
