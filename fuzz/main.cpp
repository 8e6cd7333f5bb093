/*
 * Connects the registered targets to libFuzzer. Targets add themselves to a shared list while
 * statics are built, so the list is full when the initialiser looks up the one named on the
 * command line. That choice then serves every input, unless the program was asked to write seeds,
 * in which case it exits before any fuzzing.
 */
#include <algorithm>
#include <cstdlib>

#include "JsonMutator.h"
#include "Target.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "support/TempFolder.h"

namespace Pelmo::Fuzz {
namespace {

const Target* chosen = nullptr;

/// libFuzzer leaves alone the arguments that start with two dashes.
std::string_view Option(char** arguments, std::string_view prefix) {
    // The argument list ends in a null pointer. For the prefix `--target=`, the argument
    // `--target=cloud` gives `cloud`, and the first match wins.
    for (; *arguments; ++arguments) {
        if (const std::string_view argument = *arguments; argument.starts_with(prefix))
            return argument.substr(prefix.size());
    }
    return {};
}

[[noreturn]] void ExitWithUsage() {
    fmt::print(stderr, "Usage: pelmo-fuzz --target=NAME [--seed-into=FOLDER | libFuzzer's arguments]\nTargets:");
    for (const Target* target : Target::All()) fmt::print(stderr, " {}", target->name);
    fmt::print(stderr, "\n");
    std::exit(EXIT_FAILURE);
}

[[noreturn]] void ExitWithSeeds(const std::filesystem::path& folder) {
    int count = 0;
    for (const std::string& seed : chosen->makeSeeds())
        Engine::WriteFile(folder / fmt::format("seed-{}", ++count), seed);
    // A target without seeds counts as a failure, so a script notices an empty corpus.
    std::exit(count > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

}

Target::Target(std::string_view name, std::function<Seeds()> makeSeeds, std::function<void(const std::string&)> run)
    : name(name), makeSeeds(std::move(makeSeeds)), run(std::move(run)) {
    // The list keeps the address, so a target must stay where it was built until the program ends.
    All().push_back(this);
}

std::vector<const Target*>& Target::All() {
    // A static inside the function is built on first use, so targets in other source files can
    // register whatever the order of initialisation.
    static std::vector<const Target*> all;
    return all;
}

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

std::filesystem::path ScratchFolder() {
    static const Tests::TempFolder folder;
    // Files from an earlier call are lost here, so a caller must be done with them before anyone
    // asks again.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) remove_all(entry.path());
    return folder.path();
}

extern "C" int LLVMFuzzerInitialize(int* /*count*/, char*** arguments) {
    // A missing option gives an empty name, which ends in the usage text like an unknown one.
    const auto found = std::ranges::find(Target::All(), Option(*arguments, "--target="), &Target::name);
    if (found == Target::All().end()) ExitWithUsage();
    chosen = *found;
    if (const std::string_view folder = Option(*arguments, "--seed-into="); !folder.empty()) ExitWithSeeds(folder);

    // Complaining about damage is what the game should do.
    static const Engine::Log::Redirect silence([](Engine::Log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    chosen->run({bytes, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(char* bytes, std::size_t size, std::size_t maxSize);

/// Changed bytes seldom get past the parser, so most changes are to one value of a document.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* bytes, std::size_t size, std::size_t maxSize, unsigned seed) {
    constexpr unsigned kByteChangeEvery = 4;
    const auto changed = seed % kByteChangeEvery == 0 ? std::nullopt : MutateJson({bytes, size}, seed);
    // Seed 8 goes straight to the byte mutator, as 8 % 4 is 0, while seed 9 tries the JSON first.
    // Bytes are also changed when the input is no JSON or the result would not fit the buffer.
    if (!changed || changed->size() > maxSize) return LLVMFuzzerMutate(bytes, size, maxSize);
    return changed->copy(bytes, maxSize);
}

}
