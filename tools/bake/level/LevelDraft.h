#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Baker.h"
#include "bake/level/Shaft.h"
#include "bake/level/SourceObject.h"

namespace Bake {

/// An element on its way into a level.
struct Placement {
    /// Sets `position` to the middle of a line given in the level's space, and `points` to match.
    void SetLine(const std::vector<Engine::Vec2>& line);
    /// `points` in the level's space.
    std::vector<Engine::Vec2> LineInLevel() const;
    /// Makes it a flat shape with this outline, given in the level's space. Without `triangles` it works them out,
    /// and the outline is stored anticlockwise.
    void SetShape(std::vector<Engine::Vec2> outline, std::vector<int> triangles = {});

    std::string kind;  ///< The name of its configuration.
    std::string name;  ///< What references call it; may be empty.
    Engine::Vec2 position{0.0f};
    Engine::Vec2 scale{1.0f};
    float rotation = 0.0f;
    std::vector<Engine::Vec2> points;    ///< In its own space.
    Json fields = Json::object();        ///< Overrides as a source writes them: {"_flip": true, "_target": "gate"}.
    Json tuning = Json::object();        ///< Values of its configuration that differ for this placement alone.
    std::optional<int> seed;             ///< Made from its id when not set.
    std::optional<Engine::Rect> bounds;  ///< In the level. The element is asked when not set.
    SourceObject source;                 ///< What is left of its entry. A key that no rule takes is an error.
};

/// A level between its source file and its baked form.
struct LevelDraft {
    struct Band {
        float y;
        std::string theme;
    };

    /// Adds a placement of a kind; the reference lasts until the next is added.
    Placement& Add(std::string kind, Engine::Vec2 position = Engine::Vec2(0.0f));
    /// The same number for the same level and purpose at every bake, above zero.
    int SeedFor(std::string_view purpose) const;
    /// Eleven hexadecimal digits that depend only on the level's id and the key.
    std::string IdFor(std::string_view key) const;
    const std::string& ThemeAt(float y) const;

    const SourceFile* file = nullptr;
    std::string id;
    std::string theme;
    std::vector<Band> bands;
    std::optional<Shaft> shaft;
    std::optional<float> exitY;
    std::optional<float> autoRestartY;
    std::vector<Placement> placements;
    SourceObject source;  ///< What is left of the file. A key that no rule takes is an error.
};

/// Something that the baker does to every level before it works out ids and bounds. A rule registers itself in its own
/// source file, and reports a mistake with `source.Fail`:
///
///     void ExpandTunnels(LevelDraft& level, Baker& baker) { ... }
///     const LevelRule kRule("tunnels", LevelRule::Phase::Expand, ExpandTunnels);
///
/// It may read the baker's assets, but must not call `Baker::world()`.
struct LevelRule {
    /// Rules of one phase run in the order of their names.
    enum class Phase {
        Expand,  ///< Turns shorthand into placements.
        Dress,   ///< Adds scenery around what is now there.
    };
    using Function = void (*)(LevelDraft&, Baker&);

    LevelRule(std::string_view name, Phase phase, Function run);

    static void RunAll(LevelDraft& level, Baker& baker);

    std::string_view name;
    Phase phase;
    Function run;
};

}
