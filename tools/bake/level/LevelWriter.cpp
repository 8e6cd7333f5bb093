/*
 * Turns a draft into the game's LevelData by asking real elements about themselves. Each placement
 * gets an inactive clone of its template; Overrides writes the placement's values into it, and the
 * clone then yields the bounds for a spawn record. Write gathers all names before placing
 * anything, so that references may point forward, then checks references and crowding across the
 * whole level. The tree comes last because building it moves the records away, so a writer serves
 * for one Write.
 */
#include "bake/level/LevelWriter.h"

#include <algorithm>
#include <set>

#include "bake/level/Overrides.h"
#include "elements/kit/AbstractPointBasedElement.h"
#include "engine/data/Assets.h"
#include "engine/data/Codec.h"
#include "engine/data/TypeInfo.h"
#include "engine/scene/Template.h"
#include "game/level/ElementContracts.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/level/configurations/GameplayConfigurations.h"

using namespace Pelmo::Game;
using Configurations::ElementConfiguration;
using Level::SpawnSettings;

namespace Bake {
namespace {

constexpr float kTallestView = 24.0f;

/// A flag of the level, and the elements that raise it.
constexpr std::pair<const char*, std::string_view> kFlags[] = {
    {"_hasBobbits", "BobbitElement"},
    {"_hasChasers", "ChaserElement"},
    {"_hasSpitters", "SpitterElement"},
};

class LevelWriter {
public:
    LevelWriter(const LevelDraft& level, Baker& baker) : _level(level), _baker(baker) {
        baker.world();
        _bench = &Engine::SceneObject::Create("Bench");
        // Done before any clone is attached, since it is the inactive parent that keeps them from
        // waking.
        _bench->SetActive(false);
    }

    Json Write() {
        _data = {{"type", "LevelData"}, {"_id", _level.id}, {"_theme", _level.theme}};
        for (const auto& [y, theme] : _level.bands) _data["_themeData"].push_back({{"y", y}, {"theme", theme}});
        if (_level.autoRestartY) _data["_autoRestartY"] = *_level.autoRestartY;

        for (const Placement& placement : _level.placements) Name(placement);
        for (const Placement& placement : _level.placements) Place(placement);
        // Place has stored targets for every named placement by now, and Overrides lets through
        // only known names, so the `at` in CheckForCycle finds each one.
        for (const auto& [name, targets] : _targets) CheckForCycle({name});
        CheckWindows();
        WriteTree();
        return _data;
    }

private:
    void Name(const Placement& placement) {
        // The id comes from the name and the level's id alone, so a named placement keeps it when
        // it is moved.
        if (placement.name.empty() || _ids.emplace(placement.name, _level.IdFor(placement.name)).second) return;
        placement.source.Fail(fmt::format("another placement is already named \"{}\"", placement.name));
    }

    std::string IdOf(const Placement& placement, const std::string& templateName) {
        if (!placement.name.empty()) return _ids.at(placement.name);
        // Unnamed placements are told apart by template, position to two decimals and a running
        // number: "Spike at 1.00 2.00 #0", then "#1" for a second on the same spot. Moving one, or
        // reordering such a pair, changes ids.
        const auto key = fmt::format("{} at {:.2f} {:.2f}", templateName, placement.position.x, placement.position.y);
        return _level.IdFor(fmt::format("{} #{}", key, _namesakes[key]++));
    }

    /// A clone of the kind's element that never wakes.
    AbstractElement& MakeElement(const Placement& placement, const ElementConfiguration& kind) const {
        const std::string& name = kind.templateReference().assetName;
        auto& clone = Engine::Instantiate(Engine::Assets::Get<Engine::Template>(name), &_bench->transform());
        auto* element = clone.GetComponent<AbstractElement>();
        if (!element) placement.source.Fail(fmt::format("its template {} has no element at its root", name));
        if (!element->IsConfigType(kind))
            placement.source.Fail("its configuration is of the wrong type for its element");
        const bool takesLine = dynamic_cast<Elements::AbstractPointBasedElement*>(element) != nullptr;
        // The two are equal in both wrong cases: an element that needs a line but has no points,
        // and one that has points but takes no line.
        if (takesLine == placement.points.empty()) {
            placement.source.Fail(takesLine ? R"(expected a "line" or "along")" : "it has a place, not a line");
        }
        return *element;
    }

    void Place(const Placement& placement) {
        auto& kind = Engine::Assets::Get<ElementConfiguration>(placement.kind);
        AbstractElement& element = MakeElement(placement, kind);
        Overrides overrides(placement, _ids, _baker);
        // Must come before `overrides.fields()`, which this call fills, and before the bounds,
        // which the element works out with the values written into it here.
        element.VisitDynamicFields(overrides);
        if (!placement.name.empty()) _targets[placement.name] = overrides.targets();

        const std::string id = IdOf(placement, kind.templateReference().assetName);
        const Level::TransformProperties transform(placement.position, placement.scale, placement.rotation);
        // The reference holds only until the next record is added, because the vector may then
        // move its contents.
        SpawnSettings& record = _records.emplace_back(id, &kind, transform, overrides.fields(),
                                                      placement.seed.value_or(_level.SeedFor(id)));
        record.setName(placement.name);
        // The record is handed to CalculateLocalBounds below, so it gets its points first.
        record.setPoints(placement.points);
        record.SetBounds(
            placement.bounds.value_or(transform.TransformRect(element.CalculateLocalBounds(record, kind))));
        Note(placement, element, record);
    }

    /// What the level as a whole learns from one placement.
    void Note(const Placement& placement, const AbstractElement& element, const SpawnSettings& record) {
        const std::string_view type = Engine::Types::ShortName(Engine::Types::Of(element).name);
        const bool isCollectable =
            dynamic_cast<const Configurations::CollectableConfiguration*>(record.configuration());
        if (placement.name.empty() && (isCollectable || type == "CheckpointElement")) {
            placement.source.Fail(R"(expected a "name", since saves refer to it)");
        }
        for (const auto& [flag, raiser] : kFlags) {
            if (type == raiser) _data[flag] = true;
        }
        const float y = placement.position.y;
        // Compares positions, not bounds. Of several holds at the same height, the first placed
        // keeps the title.
        if (dynamic_cast<const IGrabbable*>(&element) && type != "ChaserGrabbable" && y > _highestHold) {
            _highestHold = y;
            _data["_highestGrabbable"] = record.id();
        }
        if (type == "ExitElement") {
            // `_topY` doubles as the sign that an exit was seen; WriteTree fills it in for levels
            // without one only after all placements are done.
            if (_data.contains("_topY")) placement.source.Fail("the level already has an exit");
            _data["_topY"] = y;
            // The record holds defaults as well as overrides, so the field is there even when the
            // source does not set it. An exit at 40 with a lock of 5 gives 45.
            _data["_cameraExitYLock"] = y + record.GetDynamicField("_cameraYLock").value;
            _data["_playerExitYLock"] = y + record.GetDynamicField("_playerYTarget").value;
        }
    }

    /// Follows every reference on from the end of `path`.
    void CheckForCycle(const std::vector<std::string>& path) {
        // Names already followed to their ends without meeting a circle are skipped, so shared
        // targets are not walked again.
        if (_acyclic.contains(path.back())) return;
        for (const std::string& target : _targets.at(path.back())) {
            std::vector<std::string> longer = path;
            longer.push_back(target);
            // If a refers to b and b to a, the path becomes a > b > a and the second a is caught.
            // A placement that refers to itself fails as a > a.
            if (std::ranges::count(longer, target) > 1) {
                _level.source.Fail(fmt::format("references go round in a circle: {}", fmt::join(longer, " > ")));
            }
            CheckForCycle(longer);
        }
        _acyclic.insert(path.back());
    }

    /// A fullest window can always be slid down until its top touches the bottom of a placement.
    void CheckWindows() const {
        constexpr Engine::Vec2 kReach = Level::LevelSpawner::kDefaultSpawnDistance;
        for (const SpawnSettings& highest : _records) {
            const float top = highest.Bounds().yMin();
            // Works down from the window's top: the upper distance, the view, then the lower
            // distance, which counts as a signed offset. With distances of -5 and 5, a top of 100
            // gives 100 - 5 - 24 - 5 = 66.
            const float bottom = top - kReach.y - kTallestView + kReach.x;
            const auto count = std::ranges::count_if(_records, [=](const SpawnSettings& record) {
                // Both ends are inclusive, so a placement that only touches the window counts.
                return record.Bounds().yMax() >= bottom && record.Bounds().yMin() <= top;
            });
            if (std::cmp_greater(count, Level::LevelSpawner::kWindowCapacity)) {
                _level.source.Fail(fmt::format("{} placements between heights {:.0f} and {:.0f}; the game holds {}",
                                               count, bottom, top, Level::LevelSpawner::kWindowCapacity));
            }
        }
    }

    void WriteTree() {
        float top = 0.0f;
        for (const SpawnSettings& record : _records) top = std::max(top, record.Bounds().yMax());
        // The music takes the root's height for the level's.
        top = _data.value("_topY", top);
        // emplace leaves existing keys alone, so an exit's heights stand; without an exit all
        // three become the top of the highest bounds, or 0 if nothing reaches above that.
        for (const char* height : {"_topY", "_cameraExitYLock", "_playerExitYLock"}) _data.emplace(height, top);
        _data["_tree"] = Json::parse(Engine::ToJson(Level::SpawnTree(std::move(_records), 0.0f, top)));
    }

    const LevelDraft& _level;
    Baker& _baker;
    Engine::SceneObject* _bench = nullptr;
    Json _data;
    Overrides::Ids _ids;
    std::map<std::string, int> _namesakes;
    std::map<std::string, std::vector<std::string>> _targets;
    std::set<std::string> _acyclic;
    std::vector<SpawnSettings> _records;
    float _highestHold = -Engine::kMaxFloat;
};

}

Json WriteLevel(const LevelDraft& level, Baker& baker) {
    return LevelWriter(level, baker).Write();
}

}
