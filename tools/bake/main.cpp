/*
 * Runs the bake from the command line: it reads the options, lets the Baker work, and writes the
 * data folder only if no errors came back. Errors go to stderr and make the exit code a failure,
 * whether they were collected or thrown.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "bake/Baker.h"

int main(int argc, char** argv) try {
    std::filesystem::path content;
    std::filesystem::path out;
    std::filesystem::path cache;

    CLI::App commandLine("Turns Pelmo's content into its data folder.");
    commandLine.add_option("--content", content, "The sources")->required()->check(CLI::ExistingDirectory);
    commandLine.add_option("--out", out, "The data folder to bring up to date")->required();
    commandLine.add_option("--cache", cache, "Where slow results are kept (default: beside the data folder)")
        ->envname("PELMO_BAKE_CACHE");
    commandLine.set_version_flag("--version", PELMO_VERSION);
    CLI11_PARSE(commandLine, argc, argv);

    // Worked out on the path's text alone, so the folder need not exist yet: build/data gives
    // build/bake-cache.
    Bake::Baker baker(content, cache.empty() ? (out / "../bake-cache").lexically_normal() : cache);
    const std::vector<std::string> errors = baker.Run();
    for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
    if (!errors.empty()) return EXIT_FAILURE;
    baker.Write(out);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return EXIT_FAILURE;
}
