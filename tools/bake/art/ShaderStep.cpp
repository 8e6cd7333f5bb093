#include <map>
#include <sstream>

#include "bake/Baker.h"
#include "engine/core/Log.h"

namespace Bake {

namespace {

constexpr std::string_view kPragma = "#pragma ";
const std::map<std::string, std::string, std::less<>> kBlends{
    {"blend add", "Add"}, {"blend opaque", "Opaque"}, {"blend multiply", "Multiply"}};

/// Turns each GLSL file into a shader, with its pragmas as stored fields. Only a device can compile it.
void BakeShaders(Baker& baker) {
    baker.ForEach(baker.Claim(".glsl"), [&](const SourceFile& file) {
        const std::string source = file.Read();
        if (source.find("void main()") == std::string::npos) throw Engine::Error("expected \"void main()\"");

        Json shader = {{"type", "Shader"}, {"_source", source}};
        std::istringstream lines(source);
        int number = 1;
        // The count advances in the loop header, so lines skipped by `continue` are counted too
        // and an error gives the true line.
        for (std::string line; std::getline(lines, line); ++number) {
            if (!line.starts_with(kPragma)) continue;
            const std::string pragma = line.substr(kPragma.size());
            if (pragma == "instanced") {
                shader["_instanced"] = true;
            } else if (const auto blend = kBlends.find(pragma); blend != kBlends.end()) {
                shader["_blend"] = blend->second;
            } else {
                throw Engine::Error(R"(line {}: expected "instanced", "blend add", "blend opaque" or "blend multiply")",
                                    number);
            }
        }
        baker.AddAsset(file.bundle, file.name, std::move(shader), file.path);
    });
}

const Step kStep("shaders", Stage::Convert, BakeShaders);

}

}
