#include <fmt/format.h>
#include <array>
#include <filesystem>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/GameEngine.h"
#include "game/camera/CameraController.h"
#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/level/configurations/ElementConfiguration.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "render/walls/SideWallRenderer.h"
#include "support/Catalogue.h"
#include "support/Scenario.h"
#include "support/SourceDir.h"

namespace Pelmo::Tests {
namespace {

using Engine::Vec2;

/// A place where a creature that nothing holds comes to rest, and what it rests against.
struct Pocket {
    Vec2 position;
    std::string against;
};

/// A placement that a level means the creature to rest on.
struct RestingPlace {
    std::string_view level;
    std::string_view name;
};

/// The ledge on which the feat of a perfect landing is earned: it needs a rest.
constexpr std::array kRestingPlaces{RestingPlace{"practice-feats", "ledge"}};

/// Drops the creature, still, just above whatever it can land on all over the shaft, and follows each drop until it is
/// caught, dies, reaches the pool or falls on through open air. A drop that instead stays where it is with nothing
/// holding it, for longer than a player waits, has found a pocket: a place that only the nudges of a resting body
/// leave, in their own time.
class Pockets : public Scenario, public testing::WithParamInterface<std::string> {
protected:
    /// Each column of the shaft is searched, a row at a time, for the first thing below on which a body can land.
    static constexpr float kColumn = 0.1f;
    static constexpr float kRow = 1.0f;
    /// The height framed at once: the walls are made only where they are in view.
    static constexpr float kBand = 6.0f;
    /// Further than this from where it was dropped, it falls through air, and the drops below it look there.
    static constexpr float kFallsOn = 1.2f;
    /// It counts as resting while it stays this close to one place...
    static constexpr float kRestRadius = 0.5f;
    /// ...for this long, in seconds of the game's clock, which a lesson slows down.
    static constexpr double kRest = 4.0;
    static constexpr double kLongestDrop = 8.0;
    static constexpr int kMostFrames = 60 * 60;

    struct Search {
        std::vector<Pocket> pockets;
        int drops = 0;
    };

    Search SearchShaft() {
        Search search;
        const float top = engine().spawner()->level()->topY();
        float centre = 0.0f;
        for (float y = 1.0f + kBand; y < top + kBand; y += kBand) {
            SeeRow(Vec2(centre, y - kBand / 2.0f));
            for (float row = y; row > y - kBand; row -= kRow) {
                // The walls at both ends of the row's casts.
                const std::optional<float> left = SideWall(Vec2(centre, row), -1.0f);
                const std::optional<float> right = SideWall(Vec2(centre, row), 1.0f);
                if (!left || !right) continue;
                centre = (*left + *right) / 2.0f;
                const float lowest = std::min(*left, SideWall(Vec2(centre, row - kRow), -1.0f).value_or(*left));
                const float highest = std::max(*right, SideWall(Vec2(centre, row - kRow), 1.0f).value_or(*right));
                for (float x = lowest + kColumn / 2.0f; x < highest; x += kColumn) {
                    const std::optional<Vec2> landing = Landing(Vec2(x, row));
                    if (!landing) continue;
                    ++search.drops;
                    std::optional<Pocket> pocket = Drop(*landing);
                    if (pocket && !IsKnown(search.pockets, *pocket)) search.pockets.push_back(*pocket);
                }
            }
        }
        return search;
    }

private:
    /// Frames the creature beside the row, so that its walls are made and its elements spawned.
    void SeeRow(Vec2 point) {
        Loose();
        Engine::RigidBody& body = *player().rigidBody();
        body.SetIsKinematic(true);
        for (int frame = 0; frame < 120; ++frame) {
            body.setPosition(point);
            body.setVelocity(Vec2(0.0f));
            Step();
            const Engine::Rect& view = engine().cameraController()->cameraRect();
            if (frame > 2 && view.yMin() + 3.0f < point.y && point.y < view.yMax() - 3.0f) break;
        }
        body.SetIsKinematic(false);
    }

    /// The creature free in the air, wherever it was.
    void Loose() {
        if (player().IsDead()) WaitUntil([&] { return !player().IsDead() && player().CanJump(); }, 10.0);
        Game::Jumper& jumper = *player().jumper();
        if (!jumper.grabbed()) {
            for (const auto& element : engine().spawner()->spawned()) {
                if (auto* hold = dynamic_cast<Game::IGrabbable*>(element.get()); hold && !hold->GetAttachedCount()) {
                    player().MoveTo(*hold);
                    break;
                }
            }
        }
        jumper.Release();
    }

    std::optional<Pocket> Drop(Vec2 point) {
        Loose();
        Engine::RigidBody& body = *player().rigidBody();
        // Held still for a step first, which ends any pull that the last drop started: a creature that comes here by
        // flying is under no pull that it has not flown into.
        body.SetIsKinematic(true);
        for (int frame = 0; frame < 2; ++frame) {
            body.setPosition(point);
            body.setVelocity(Vec2(0.0f));
            if (frame == 0) Step();
            body.SetIsKinematic(false);
        }
        Vec2 restingAt = point;
        const double start = Engine::Time::time();
        double restingSince = start;
        std::string against;
        for (int frame = 0; frame < kMostFrames && Engine::Time::time() - start < kLongestDrop; ++frame) {
            Step();
            const Vec2 position = body.position();
            const bool free = player().CanJump() || player().CanDoubleJump() || player().IsHidden();
            if (free || player().IsDead() || player().IsInExit()) return {};
            if (glm::distance(position, point) > kFallsOn) return {};
            if (glm::distance(position, restingAt) > kRestRadius) {
                restingAt = position;
                restingSince = Engine::Time::time();
                against.clear();
            }
            Touching(position, against);
            if (Engine::Time::time() - restingSince >= kRest) break;
        }
        return Pocket{restingAt, against.empty() ? "nothing" : against};
    }

    /// A door is dropped on as it stands at the start, which may be shut where nobody can yet be above it; one that can
    /// shut beneath a climber is tilted towards a hold of its own. And a few places are there to be rested on.
    bool IsMeantToHold(const Engine::Collider& collider) const {
        const auto* element = collider.object().GetComponentInParent<Game::AbstractElement>();
        if (!element || !element->settings()) return false;
        const Game::Level::SpawnSettings& placement = *element->settings();
        if (placement.configuration()->name() == "Door") return true;
        return std::ranges::any_of(kRestingPlaces, [&](const RestingPlace& place) {
            return place.level == GetParam() && place.name == placement.name();
        });
    }

    static bool IsKnown(const std::vector<Pocket>& pockets, const Pocket& pocket) {
        return std::ranges::any_of(pockets, [&](const Pocket& known) {
            return glm::distance(known.position, pocket.position) < 2.0f * kRestRadius;
        });
    }

    /// Where a body dropped from `from` first touches something solid within a row, unless it starts on one or that is
    /// a place to land on by design.
    std::optional<Vec2> Landing(Vec2 from) const {
        std::array<Engine::CastHit, 8> hits{};
        for (const Engine::CastHit& hit : Engine::Physics::CircleCast(
                 from, Game::Player::kBodyRadius, Vec2(0.0f, -1.0f), kRow, {Engine::LayerMask::All(), false}, hits)) {
            if (hit.collider->GetComponent<Game::Player>()) continue;
            if (hit.distance <= 0.0f || IsMeantToHold(*hit.collider)) return std::nullopt;
            return from - Vec2(0.0f, hit.distance - 0.02f);
        }
        return std::nullopt;
    }

    /// Where the ray from `from` meets the side wall, past anything in the way.
    static std::optional<float> SideWall(Vec2 from, float direction) {
        std::array<Engine::CastHit, 16> hits{};
        for (const Engine::CastHit& hit :
             Engine::Physics::Raycast(from, Vec2(direction, 0.0f), 12.0f, {Engine::LayerMask::All(), false}, hits)) {
            if (hit.collider->object().GetComponentInParent<Game::SideWallRenderer>()) return hit.point.x;
        }
        return std::nullopt;
    }

    /// Adds to `names` what touches the creature there, as the level names it.
    void Touching(Vec2 position, std::string& names) const {
        std::array<Engine::Collider*, 8> found{};
        for (Engine::Collider* collider : Engine::Physics::OverlapCircle(position, Game::Player::kBodyRadius + 0.05f,
                                                                         {Engine::LayerMask::All(), true}, found)) {
            std::string name;
            if (collider->GetComponent<Game::Player>()) continue;
            if (collider->object().GetComponentInParent<Game::SideWallRenderer>()) {
                name = position.x < engine().cameraController()->cameraRect().center().x ? "the left wall"
                                                                                         : "the right wall";
            } else if (const auto* element = collider->object().GetComponentInParent<Game::AbstractElement>()) {
                const Vec2 at = element->transform().position2D();
                const Game::Level::SpawnSettings& placement = *element->settings();
                name =
                    fmt::format("{}{} at ({:.1f}, {:.1f})", placement.configuration()->name(),
                                placement.name().empty() ? "" : fmt::format(" \"{}\"", placement.name()), at.x, at.y);
            } else {
                name = collider->object().name();
            }
            if (names.find(name) == std::string::npos) names += (names.empty() ? "" : " and ") + name;
        }
    }
};

std::vector<std::string> EveryLevel() {
    std::vector<std::string> levels = Catalogue::shipped().AllLevels();
    for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "content" / "levels")) {
        const std::string name = file.path().stem().string();
        if (name.starts_with("practice-")) levels.push_back(name);
    }
    std::sort(levels.begin() + long(Catalogue::shipped().AllLevels().size()), levels.end());
    return levels;
}

TEST_P(Pockets, LeaveNoRestingPlaceOutOfReachOfEveryHold) {
    StartLevel(GetParam());
    const Search search = SearchShaft();
    // Every shaft's walls lean in somewhere.
    EXPECT_GT(search.drops, 0) << "nothing to land on was found";
    for (const Pocket& pocket : search.pockets) {
        ADD_FAILURE() << GetParam() << ": a creature rests at ("
                      << fmt::format("{:.1f}, {:.1f}", pocket.position.x, pocket.position.y) << ") against "
                      << pocket.against << ", with no hold in reach";
    }
}

// Each level apart, so that they run side by side. Named as the campaign's climbs are, which the sanitizers' runs leave
// out for their length.
INSTANTIATE_TEST_SUITE_P(Campaign, Pockets, testing::ValuesIn(EveryLevel()),
                         [](const auto& info) { return Catalogue::TestName(info.param); });

}
}
