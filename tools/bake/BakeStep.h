#pragma once

#include <string_view>
#include <vector>

namespace Bake {

class Baker;

/// When a step runs. Steps of one stage run in the order of their names; a stage with errors is the last to run.
enum class Stage {
    Convert,  ///< Source files become assets and files: art, shaders, fonts, sounds, texts. No asset can be loaded yet.
    Assemble,  ///< Builds on converted assets, which can now be loaded with the game's own code: themes, levels.
    Index,     ///< Builds tables over everything else: the catalogue, the template table, the bundle table.
    Check,     ///< Every asset has been loaded without error; only reports mistakes.
};

/// One job of the baker. A step registers itself in its own source file:
///
///     void BakeShaders(Baker& baker) {
///         for (const SourceFile* file : baker.Claim(".glsl")) ...
///     }
///     const Step kStep("shaders", Stage::Convert, BakeShaders);
struct Step {
    using Function = void (*)(Baker&);

    Step(std::string_view name, Stage stage, Function run);

    /// The registered steps, by name.
    static std::vector<const Step*> All();

    std::string_view name;
    Stage stage;
    Function run;
};

}
