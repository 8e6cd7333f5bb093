/*
 * Turns the live colliders and the level's placement records into what a route is planned with:
 * targets to jump at, obstacles, a hash of the level's state, goals, checkpoints and the exit.
 * Questions about the present moment go through the physics world or the spawned elements, while
 * goals, checkpoints and the exit come from the level's tree, whether spawned yet or not. Targets
 * and obstacles share one test for an open hold, so both agree on which holds can be grabbed.
 * Nothing is kept between calls, and the pointers handed out belong to the running game.
 */
#include "drive/route/Survey.h"

#include "drive/route/Launch.h"
#include "elements/grab/ToggleGrabbable.h"
#include "elements/hazards/DoubleSidedElement.h"
#include "elements/hazards/GrabbableProjectile.h"
#include "elements/kit/AbstractPointBasedElement.h"
#include "elements/kit/DeathTrigger.h"
#include "engine/data/TypeInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/GameEngine.h"
#include "game/level/ElementContracts.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/level/SpawnSettings.h"
#include "game/level/configurations/GameplayConfigurations.h"
#include "game/player/Jumper.h"

namespace Drive {
namespace {

using Pelmo::Game::AbstractElement;
using Pelmo::Game::GameEngine;
using Pelmo::Game::IGrabbable;
using Pelmo::Game::Elements::AbstractPointBasedElement;
using Pelmo::Game::Level::SpawnSettings;
using Kind = Target::Kind;

constexpr Vec2 kSurveyedSize{22.0f, 19.0f};
constexpr size_t kMaxColliders = 512;
constexpr float kReach = 0.55f;
/// A line is hard to miss along its length, and the exit in any direction.
constexpr float kLineReach = 0.8f;
// This is the least distance between two targets. They sit on the line's own points, so a line
// with sparse points has wider gaps.
constexpr float kLineSpacing = 0.9f;
constexpr float kExitReach = 1.2f;
// The steps equal `kExitReach`, so the three aims overlap. With the exit at x = 10 they stand at
// 8.8, 10 and 11.2, and together reach from 7.6 to 12.4.
constexpr std::array kExitOffsets{-1.2f, 0.0f, 1.2f};
/// Switches further away than this do not tell two moments on a hold apart.
constexpr float kStateRange = 25.0f;

/// By a part of the element's registered name. Holds that are not listed are known by `IGrabbable`.
constexpr std::pair<std::string_view, Kind> kKinds[] = {
    {"BlasterElement", Kind::Blaster},   {"DoubleJumpTokenElement", Kind::Token},
    {"BounceElement", Kind::Relay},      {"BounceWallElement", Kind::Relay},
    {"AttractorElement", Kind::Relay},   {"HiddenCollectableElement", Kind::Relay},
    {"DoubleSidedElement", Kind::Relay}, {"SwitchElement", Kind::Switch},
    {"ExitElement", Kind::Exit},
};

// Goes by the element's dynamic type, and gives nothing for null or an unregistered type. The
// first matching ending wins. No listed name is the ending of another now, but one that is would
// have to stand below the longer name.
std::optional<Kind> ListedKind(const AbstractElement* element) {
    const Engine::TypeInfo* type = element ? Engine::Types::Find(typeid(*element)) : nullptr;
    for (const auto& [name, kind] : kKinds) {
        if (type && type->name.ends_with(name)) return kind;
    }
    return std::nullopt;
}

// Copies at most one character less than the array holds, so the zero at the end survives, which
// `Describe` needs to read the id as text. Null, or an element without settings, gives an empty
// id.
PlacementId IdOf(const AbstractElement* element) {
    PlacementId id{};
    if (!element || !element->settings()) return id;
    const std::string& text = element->settings()->id();
    std::copy_n(text.begin(), std::min(text.size(), id.size() - 1), id.begin());
    return id;
}

/// As the level's source names it. A placement that is tuned has a kind of its own, named after the level and that.
std::string_view KindOf(const SpawnSettings& placement, std::string_view level) {
    std::string_view kind = placement.configuration()->name();
    // In a level "Cave", "Cave-GrabPoint-7" becomes "GrabPoint", while "Caveman" stays whole
    // because no dash follows the level's name.
    if (!kind.starts_with(level) || !kind.substr(level.size()).starts_with('-')) return kind;
    kind.remove_prefix(level.size() + 1);
    return kind.substr(0, kind.rfind('-'));
}

/// In the level, as the element lays them out.
std::vector<Vec2> LinePoints(const SpawnSettings& record) {
    // Works from the record alone, so a line can be described before it is spawned. A record
    // without points gives an empty list, which `Describe` takes to mean that it is no line.
    const Pelmo::Game::Level::TransformProperties& transform = record.transform();
    const Engine::Affine placed = Engine::Affine::From(transform.position(), transform.rotation(), transform.scale());
    std::vector<Vec2> points;
    for (const Vec2& local : record.points()) points.push_back(placed.Point(local));
    return points;
}

// The hold that a collider offers the player right now, or null. Solid colliders, those on the
// creatures' own layer and toggles that are off offer none.
IGrabbable* OpenHoldOf(Engine::Collider& collider) {
    const bool forPlayer =
        collider.IsTrigger() && collider.object().layer() != Engine::Layers::FromName("CreatureOnly");
    auto* hold = forPlayer ? collider.object().GetComponentInParent<IGrabbable>() : nullptr;
    const auto* toggle = dynamic_cast<const Pelmo::Game::Elements::ToggleGrabbable*>(hold);
    return toggle && !toggle->IsOn() ? nullptr : hold;
}

/// Where a hold will be. A ball does not say that itself, so that creatures do not lead it.
Vec2 Foresee(const IGrabbable& hold, float seconds) {
    // A ball is led in a straight line, without gravity: from (2, 5) at velocity (0, -3), half a
    // second takes it to (2, 3.5).
    const auto* ball = dynamic_cast<const Pelmo::Game::GrabbableProjectile*>(&hold);
    return ball ? ball->rigidBody()->position() + ball->velocity() * seconds : Vec2(hold.GetPositionInTime(seconds));
}

// Where the level put the element, not where it has moved to since. That makes it fit to recognise
// the same element at another moment.
std::optional<Vec2> PlacementOf(const AbstractElement* element) {
    if (!element || !element->settings()) return std::nullopt;
    return element->settings()->transform().position();
}

// `target` is a copy that serves as the pattern for each point. Clearing `moving` makes
// `PositionIn` answer with the point itself rather than with the hold's one position.
void AddAlongLine(const AbstractPointBasedElement& line, Target target, std::vector<Target>& targets) {
    target.reach = kLineReach;
    target.moving = nullptr;
    // Starting half a space in keeps the aim off the end.
    float travelled = kLineSpacing / 2.0f;
    std::optional<Vec2> previous;
    for (const Vec2& local : line.points()) {
        const Vec2 point = line.transform().TransformPoint(local);
        // The first point adds no distance. With points 0.5 apart the sum runs 0.45, 0.95, so the
        // second point becomes a target. From zero it then runs 0.5, 1.0, which makes the fourth
        // the next.
        travelled += glm::distance(previous.value_or(point), point);
        previous = point;
        if (travelled < kLineSpacing) continue;
        travelled = 0.0f;
        target.place = target.position = point;
        targets.push_back(target);
    }
}

void AddTargets(Engine::Collider& collider, std::vector<Target>& targets) {
    const auto* element = collider.object().GetComponentInParent<AbstractElement>();
    const IGrabbable* hold = OpenHoldOf(collider);
    const std::optional<Kind> listed = ListedKind(element);
    const void* owner = Survey::OwnerOf(collider);
    // An element may have several colliders, and a line several targets, so the owner is looked up
    // before anything is added. Past this check the owner is not null, since a hold or a listed
    // element was found.
    if ((!hold && !listed) || std::ranges::count(targets, owner, &Target::owner) > 0) return;

    const Vec2 position = hold ? Vec2(hold->jumpFromPosition()) : collider.bounds().center();
    // `place` is the placement and stays put while `position` follows a moving hold. What the
    // level did not place has its current position for both. A listed kind takes precedence over
    // `Hold` for an element that is both.
    Target target{listed.value_or(Kind::Hold),
                  PlacementOf(element).value_or(position),
                  position,
                  kReach,
                  hold,
                  owner,
                  IdOf(element)};
    if (const auto* line = dynamic_cast<const AbstractPointBasedElement*>(element)) {
        AddAlongLine(*line, target, targets);
    } else if (target.kind == Kind::Exit) {
        target.reach = kExitReach;
        for (const float offset : kExitOffsets) {
            // Each aim gets a `place` of its own, so that `TargetAt` can tell the three apart.
            // They hang 0.6 above the bottom of the collider.
            target.place = target.position = {position.x + offset, collider.bounds().yMin() + kExitReach / 2.0f};
            targets.push_back(target);
        }
    } else {
        targets.push_back(target);
    }
}

// The pointers lead into the level's own records, so they must not outlive the level.
std::vector<const SpawnSettings*> Placements(const GameEngine& engine) {
    std::vector<const SpawnSettings*> all;
    engine.spawner()->level()->tree().root().AllData([&](const SpawnSettings& record) { all.push_back(&record); });
    return all;
}

/// Empty for an element that has no say in which moves work.
std::string StateThatMatters(const AbstractElement& element) {
    if (const auto* toggle = dynamic_cast<const Pelmo::Game::Elements::ToggleGrabbable*>(&element))
        return toggle->IsOn() ? "on" : "off";
    const auto* provider = dynamic_cast<const Pelmo::Game::IStateProvider*>(&element);
    const std::optional<Kind> kind = ListedKind(&element);
    // The state of other elements is left out, or moments would count as different over things
    // that change no move.
    const bool matters =
        kind == Kind::Switch || kind == Kind::Relay || dynamic_cast<const Pelmo::Game::ISwitchTriggerable*>(&element);
    const Pelmo::Game::State state = provider && matters ? provider->GetState() : Pelmo::Game::State();
    return state ? state.ToJson() : std::string();
}

}

// Looks ahead by the gesture as well, so even zero seconds means a moment after now. This asks the
// live hold, so a target must not be used after its hold is gone.
Vec2 Target::PositionIn(float seconds) const {
    return moving ? Foresee(*moving, seconds + kGestureTime) : position;
}

std::vector<Target> Survey::TargetsAround(Vec2 centre) {
    std::array<Engine::Collider*, kMaxColliders> buffer{};
    std::vector<Target> targets;
    for (Engine::Collider* collider : Engine::Physics::OverlapBox(centre, kSurveyedSize, 0.0f, {}, buffer))
        AddTargets(*collider, targets);
    return targets;
}

// Surveys afresh, so a hold that has been switched off or removed is not found. Comparing `place`
// rather than `position` still finds a hold that has moved.
std::optional<Target> Survey::TargetAt(Vec2 centre, Vec2 place) {
    const std::vector<Target> targets = TargetsAround(centre);
    const auto nearest =
        std::ranges::min_element(targets, {}, [&](const Target& target) { return glm::distance(target.place, place); });
    if (nearest == targets.end() || !IsSamePlace(nearest->place, place)) return std::nullopt;
    return *nearest;
}

// The order matters. Hazards are tested before the general trigger check, which would otherwise
// pass a deadly trigger off as nothing. A toggle that is off is no open hold, so its trigger falls
// through to `None`.
Obstacle Survey::ObstacleOf(Engine::Collider& collider) {
    if (collider.GetComponent<Pelmo::Game::Jumper>()) return Obstacle::None;
    if (collider.GetComponent<Pelmo::Game::DeathTrigger>()) return Obstacle::Hazard;
    if (collider.GetComponent<Pelmo::Game::Elements::DoubleSidedElement>()) return Obstacle::Hazard;
    // A hold counts as one to land on if it will be at exactly the same point in a second; a
    // moving one is a hazard to the flight.
    if (const IGrabbable* hold = OpenHoldOf(collider))
        return Foresee(*hold, 0.0f) == Foresee(*hold, 1.0f) ? Obstacle::Hold : Obstacle::Hazard;
    if (collider.IsTrigger()) return Obstacle::None;
    return collider.attachedBody() ? Obstacle::Hazard : Obstacle::Wall;
}

// The hold comes first, open or not, so the owner stays the same when a toggle switches. Hold and
// element may have different addresses within one object, so compare owners with results of this
// function, not with other pointers.
const void* Survey::OwnerOf(Engine::Collider& collider) {
    if (const auto* hold = collider.object().GetComponentInParent<IGrabbable>()) return hold;
    return collider.object().GetComponentInParent<AbstractElement>();
}

// Must agree with the `place` that `AddTargets` gives. A line has one placement but many spots to
// hang on, so there the position itself tells them apart.
Vec2 Survey::PlaceOf(const IGrabbable& hold, Vec2 position) {
    const auto* element = dynamic_cast<const AbstractElement*>(&hold);
    return dynamic_cast<const AbstractPointBasedElement*>(element) ? position : PlacementOf(element).value_or(position);
}

// Without a spawned token it returns `position` itself, which callers see as a distance of zero.
Vec2 Survey::NearestToken(const GameEngine& engine, Vec2 position) {
    std::optional<Vec2> nearest;
    for (const auto& element : engine.spawner()->spawned()) {
        const std::optional<Vec2> place = ListedKind(element) == Kind::Token ? PlacementOf(element) : std::nullopt;
        if (place && (!nearest || glm::distance(*place, position) < glm::distance(*nearest, position))) nearest = place;
    }
    return nearest.value_or(position);
}

size_t Survey::WorldStateAround(const GameEngine& engine, Vec2 place) {
    size_t hash = 0;
    for (const auto& element : engine.spawner()->spawned()) {
        const std::optional<Vec2> placement = PlacementOf(element);
        // Height alone decides: from y = 10, elements placed between -15 and 35 count, however far
        // to the side.
        if (!placement || std::abs(placement->y - place.y) > kStateRange) continue;
        // A sum, because the order of spawning depends on the way taken.
        const std::string state = StateThatMatters(*element);
        // The placement is hashed along with the state. Otherwise "left on, right off" and "left
        // off, right on" would add up to the same sum.
        if (!state.empty())
            hash += std::hash<std::string>()(fmt::format("{} {} {}", placement->x, placement->y, state));
    }
    return hash;
}

// A null hold, or one that is no element, fails the cast and ends up as the empty id.
PlacementId Survey::PlacementIdOf(const IGrabbable* hold) {
    return IdOf(dynamic_cast<const AbstractElement*>(hold));
}

std::string Survey::Describe(const GameEngine& engine, const PlacementId& id) {
    const std::string_view text(id.data());
    const SpawnSettings* placement = text.empty() ? nullptr : engine.spawner()->GetSettingsForID(text);
    if (!placement) return "a hold that the level did not place";
    const auto at = [](Vec2 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.y); };
    const std::vector<Vec2> line = LinePoints(*placement);
    const std::string name = placement->name().empty() ? "" : fmt::format(" \"{}\"", placement->name());
    const std::string where = line.empty() ? "at " + at(placement->transform().position())
                                           : fmt::format("along {} to {}", at(line.front()), at(line.back()));
    return fmt::format("{} {}{} {}", KindOf(*placement, engine.spawner()->level()->name()), placement->id(), name,
                       where);
}

std::vector<Goal> Survey::Collectables(const GameEngine& engine) {
    std::vector<Goal> goals;
    if (engine.challengeType() != Pelmo::Game::ChallengeType::Default) return goals;
    for (const SpawnSettings* record : Placements(engine)) {
        if (dynamic_cast<const Pelmo::Game::Configurations::CollectableConfiguration*>(record->configuration()))
            goals.push_back({record->transform().position(), record->name(), record->id()});
    }
    // Goals at the same height keep the order in which the level's tree gave them.
    std::ranges::stable_sort(goals, {}, [](const Goal& goal) { return goal.position.y; });
    return goals;
}

std::vector<Checkpoint> Survey::Checkpoints(const GameEngine& engine) {
    std::vector<Checkpoint> checkpoints;
    if (engine.challengeType() == Pelmo::Game::ChallengeType::Nightmare) return checkpoints;
    for (const SpawnSettings* record : Placements(engine)) {
        if (record->configuration()->templateReference().assetName.find("Checkpoint") == std::string::npos) continue;
        Checkpoint checkpoint{.position = record->transform().position()};
        // Leaves the last character of the array alone, as `IdOf` does.
        std::copy_n(record->id().begin(), std::min(record->id().size(), checkpoint.id.size() - 1),
                    checkpoint.id.begin());
        checkpoints.push_back(checkpoint);
    }
    std::ranges::stable_sort(checkpoints, {}, [](const Checkpoint& checkpoint) { return checkpoint.position.y; });
    return checkpoints;
}

Vec2 Survey::Exit(const GameEngine& engine) {
    for (const SpawnSettings* record : Placements(engine)) {
        // The first record whose template name contains "Exit" wins, so the order of the tree
        // decides if there are several.
        if (record->configuration()->templateReference().assetName.find("Exit") != std::string::npos)
            return record->transform().position();
    }
    throw Engine::Error("the level has no exit");
}

}
