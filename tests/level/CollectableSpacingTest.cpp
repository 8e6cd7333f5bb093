#include "elements/kit/Trigger.h"
#include "engine/physics/Collider.h"
#include "game/GameEngine.h"
#include "game/level/AbstractElement.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/level/configurations/GameplayConfigurations.h"
#include "game/player/Player.h"
#include "support/Scenario.h"
#include "support/SourceDir.h"

namespace Pelmo::Tests {
namespace {

using Engine::Vec2;
using Game::Level::SpawnSettings;

/// Where a touch takes one collectable: the circle of the trigger that takes it, in the world.
struct Reach {
    std::string name;
    Vec2 centre;
    float radius = 0.0f;
};

/// Plays every level in the harness, to measure where its collectables are taken as the game spawns them.
class CollectableSpacing : public Scenario {
protected:
    /// Those of the running level. A flower is taken by the trigger of its prize, not by its own, which opens it.
    std::vector<Reach> Reaches() const {
        std::vector<SpawnSettings*> records;
        engine().spawner()->level()->tree().root().AllData([&](SpawnSettings& record) {
            using Game::Configurations::CollectableConfiguration;
            if (dynamic_cast<const CollectableConfiguration*>(record.configuration())) records.push_back(&record);
        });
        std::vector<Reach> reaches;
        for (SpawnSettings* record : records) {
            const Engine::SceneObject& element = engine().spawner()->GetElementForSettings(*record, true)->object();
            const auto* prize = element.GetComponentInChildren<Game::Trigger>(true);
            const Engine::Rect area = (prize ? prize->object() : element).RequireComponent<Engine::Collider>().bounds();
            reaches.push_back({record->name(), area.center(), area.width * 0.5f});
        }
        return reaches;
    }

    static std::vector<std::string> Levels() {
        std::vector<std::string> levels;
        for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "content/levels")) {
            levels.push_back(file.path().stem().string());
        }
        std::ranges::sort(levels);
        return levels;
    }
};

TEST_F(CollectableSpacing, NoTouchTakesTwoCollectablesAtOnce) {
    int checked = 0;
    for (const std::string& level : Levels()) {
        StartLevel(level);
        const float body = player().RequireComponent<Engine::Collider>().bounds().width * 0.5f;
        const std::vector<Reach> reaches = Reaches();
        checked += !reaches.empty();
        for (auto a = reaches.begin(); a != reaches.end(); ++a) {
            for (auto b = std::next(a); b != reaches.end(); ++b) {
                const float apart = glm::distance(a->centre, b->centre);
                EXPECT_GE(apart, a->radius + b->radius + 2.0f * body)
                    << level << ": " << a->name << " and " << b->name << " are " << apart << " apart";
            }
        }
    }
    EXPECT_GT(checked, 10) << "hardly a level has collectables: are they of another configuration now?";
}

}
}
