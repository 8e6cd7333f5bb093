#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "game/GameEngine.h"
#include "game/camera/CameraController.h"
#include "game/level/AbstractElement.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "support/Catalogue.h"
#include "support/Scenario.h"
#include "support/SourceDir.h"

namespace Pelmo::Tests {
namespace {

constexpr std::string_view kCheckpointKind = "Checkpoint";

/// How the camera frames the view, blended as it is drawn.
struct Framing {
    float zoom = 0.0f;
    float x = 0.0f;
    float yOffset = 0.0f;

    bool IsNear(const Framing& other, const Framing& tolerance) const {
        return std::abs(zoom - other.zoom) <= tolerance.zoom && std::abs(x - other.x) <= tolerance.x &&
               std::abs(yOffset - other.yOffset) <= tolerance.yOffset;
    }
};

constexpr Framing kSettledTolerance{.zoom = 0.005f, .x = 0.005f, .yOffset = 0.001f};
/// The exit is met in flight, where a zone below it may still glide back: a frame or two later in one climb than in
/// the other.
constexpr Framing kInFlightTolerance{.zoom = 0.05f, .x = 0.05f, .yOffset = 0.01f};

/// The campaign's levels that place a checkpoint, read from their sources so that a test can be made for each before
/// anything has started.
std::vector<std::string> LevelsWithACheckpoint() {
    std::vector<std::string> levels;
    for (const std::string& level : Catalogue::shipped().AllLevels()) {
        const auto path = SourceDir() / "content" / "levels" / (level + ".json");
        const auto json = Engine::ParseJson(Engine::ReadFile(path), path.string());
        Engine::ReadContext context{.file = path.string()};
        const Engine::Reader place = Engine::Reader(*json, context).Get("place");
        for (std::size_t index = 0; index < place.size(); ++index) {
            if (place[index].Get("kind").AsString() == kCheckpointKind) {
                levels.push_back(level);
                break;
            }
        }
    }
    return levels;
}

std::ostream& operator<<(std::ostream& out, const Framing& framing) {
    return out << fmt::format("zoom {:.3f}, x {:.3f}, y offset {:.4f}", framing.zoom, framing.x, framing.yOffset);
}

/// A checkpoint as a climb along the stored route meets it.
struct Checkpoint {
    std::string name;
    std::string id;
    Framing framing;  ///< Once the view has settled on it.
    /// Where the creature dies after taking it: on the next hold, as a slip after the next jump, or on the checkpoint
    /// when that next hold is a checkpoint too. Toggles count the grab of that hold, and the restart's own grab then
    /// brings them back to where they were when the checkpoint was taken.
    std::string diesOn;
};

/// What a climb that never dies meets.
struct Climbed {
    std::vector<Checkpoint> checkpoints;
    Framing atExit;
};

/// Climbs each level of the campaign along its stored route, and again with a death after each checkpoint: the
/// restart must be framed as the climb was there, and so must the climb on from it, up to the next checkpoint and the
/// exit.
class CheckpointRestart : public Scenario, public testing::WithParamInterface<std::string> {
protected:
    /// Not Nightmare, which has no checkpoints.
    static Game::ChallengeType ChallengeOf(const std::string& level) {
        const bool bonus = std::ranges::count(Catalogue::shipped().bonusLevels, level) > 0;
        return bonus ? Game::ChallengeType::Bonus : Game::ChallengeType::Default;
    }

    Framing Now() const {
        Framing framing;
        engine().cameraController()->Sample(framing.zoom, framing.x, framing.yOffset);
        return framing;
    }
    /// Longer than any zone's glide and the camera's blend after it.
    Framing Settled() {
        StepSeconds(3.5);
        return Now();
    }

    const Game::Level::SpawnSettings& Placement(const std::string& id) const {
        return *engine().spawner()->level()->FindPlacement(id);
    }
    /// The id of what the creature holds, a pod too, or empty.
    std::string Grabbed() const {
        const auto* hold = dynamic_cast<const Game::AbstractElement*>(player().jumper()->grabbed());
        return hold ? hold->id() : std::string();
    }
    std::string Held() const { return player().CanJump() ? Grabbed() : std::string(); }
    bool HangsOnCheckpoint(const std::string& id) const { return Held() == id && player().IsInCheckpoint(); }

    Climbed ClimbThrough() {
        Climbed climbed;
        std::vector<Checkpoint>& checkpoints = climbed.checkpoints;
        std::vector<std::string> holds;
        const Engine::Object listener;
        player().jumper()->EventGrabbed.Add(&listener, [&](Game::Jumper&, Game::IGrabbable* point, bool) {
            // Not a ball that it rides, which no placement spawns.
            const auto* hold = dynamic_cast<const Game::AbstractElement*>(point);
            const bool placed = hold && engine().spawner()->level()->FindPlacement(hold->id());
            if (placed && (holds.empty() || holds.back() != hold->id())) holds.push_back(hold->id());
        });
        const std::function<bool()> atNewCheckpoint = [&] {
            const std::string held = Held();
            return player().IsInCheckpoint() && std::ranges::none_of(checkpoints, [&](const Checkpoint& checkpoint) {
                       return checkpoint.id == held;
                   });
        };
        for (Climb(atNewCheckpoint); !player().IsInExit(); Climb(atNewCheckpoint)) {
            checkpoints.push_back({.name = Placement(Held()).name(), .id = Held(), .framing = Settled()});
        }
        climbed.atExit = Now();

        for (Checkpoint& checkpoint : checkpoints) {
            const auto next = std::ranges::find(holds, checkpoint.id) + 1;
            const bool onCheckpoint =
                next == holds.end() || Placement(*next).configuration()->name() == kCheckpointKind;
            checkpoint.diesOn = onCheckpoint ? checkpoint.id : *next;
        }
        return climbed;
    }
};

TEST_P(CheckpointRestart, IsFramedAsTheClimbThereAndAbove) {
    const Game::ChallengeType challenge = ChallengeOf(GetParam());
    StartLevel(GetParam(), challenge);
    const Climbed climbed = ClimbThrough();
    const std::vector<Checkpoint>& checkpoints = climbed.checkpoints;
    ASSERT_FALSE(checkpoints.empty()) << "its route meets none of its checkpoints";

    StartLevel(GetParam(), challenge);
    const auto expectFramed = [](const Framing& seen, const Framing& climbed, const std::string& where,
                                 const Framing& tolerance = kSettledTolerance) {
        EXPECT_TRUE(seen.IsNear(climbed, tolerance)) << where << ": " << seen << ", where the climb had " << climbed;
    };
    for (size_t index = 0; index < checkpoints.size(); ++index) {
        const Checkpoint& checkpoint = checkpoints[index];
        Climb([&] { return HangsOnCheckpoint(checkpoint.id); });
        // As long as the first climb hung there, so that the level's clocks agree.
        const Framing reached = Settled();
        if (index > 0)
            expectFramed(reached, checkpoint.framing,
                         "at " + checkpoint.name + " after a restart at " + checkpoints[index - 1].name);

        if (checkpoint.diesOn != checkpoint.id) Climb([&] { return Grabbed() == checkpoint.diesOn; });
        // As a fall kills.
        player().Kill(engine().object());
        WaitUntil([&] { return !player().IsDead() && player().CanJump(); });
        ASSERT_TRUE(HangsOnCheckpoint(checkpoint.id)) << checkpoint.name;
        expectFramed(Settled(), checkpoint.framing, "restarted at " + checkpoint.name);
    }
    Climb();
    expectFramed(Now(), climbed.atExit, "at the exit after a restart at " + checkpoints.back().name,
                 kInFlightTolerance);
}

INSTANTIATE_TEST_SUITE_P(Campaign, CheckpointRestart, testing::ValuesIn(LevelsWithACheckpoint()),
                         [](const auto& info) { return Catalogue::TestName(info.param); });

}
}
