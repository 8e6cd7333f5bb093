#include <gmock/gmock.h>

#include "bake/Process.h"
#include "engine/data/Files.h"
#include "engine/platform/Device.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {
namespace {

namespace fs = std::filesystem;
using Bake::RunProgram;
using testing::HasSubstr;

/// Installs this build as `make install` does, then moves the prefix, so that the program cannot lean on where it was
/// put.
class InstallTest : public testing::Test {
protected:
    InstallTest() {
        const fs::path build = (Engine::Device::DataFolder("pelmo") / "../..").lexically_normal();
        RunProgram({"cmake", "--install", build, "--prefix", root / "installed"});
        fs::rename(root / "installed", prefix);
    }

    /// Runs the installed game from a folder of its own, with no display.
    std::string Run(std::vector<std::string> arguments) const {
        fs::create_directory(root / "elsewhere");
        arguments.insert(arguments.begin(), {"env", "-C", root / "elsewhere", "SDL_VIDEODRIVER=offscreen",
                                             "SDL_AUDIODRIVER=dummy", prefix / "bin/pelmo"});
        return RunProgram(arguments);
    }

    const TempFolder root;
    const fs::path prefix = root / "moved";
};

TEST_F(InstallTest, TheGameFindsItsDataWhereverThePrefixAndTheWorkingFolderAre) {
    EXPECT_EQ(Run({"--version"}), fmt::format("{}\n", PELMO_VERSION));
    // Only a game that has opened its bundles knows which levels there are.
    EXPECT_THAT(
        [&] {
            Run({"--save-dir", root / "saves", "--level", "none"});
        },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("There is no level named \"none\"")));
}

TEST_F(InstallTest, ShipsTheDesktopEntryTheIconsAndTheLicencesOfWhatItContains) {
    // The prefix's bin folder need not be on the PATH.
    EXPECT_THAT(Engine::ReadFile(prefix / "share/applications/pelmo.desktop"),
                HasSubstr(fmt::format("\nExec=\"{}\"\n", (root / "installed/bin/pelmo").string())));
    for (const char* file : {"share/icons/hicolor/scalable/apps/pelmo.svg", "share/icons/hicolor/48x48/apps/pelmo.png",
                             "share/icons/hicolor/256x256/apps/pelmo.png"})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;
    for (const char* package : {"fonts-quicksand", "fonts-comfortaa", "fonts-noto-cjk", "libsdl2-dev", "libbox2d-dev",
                                "libboost1.81-dev", "libvorbis-dev"})
        EXPECT_GT(fs::file_size(prefix / "share/pelmo/Licences" / fmt::format("{}.txt", package)), 0u) << package;
}

}
}
