#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "bake/Process.h"
#include "engine/data/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/SafeFile.h"
#include "support/Child.h"
#include "support/Sandbox.h"

namespace Pelmo::Tests {
namespace {

using Bake::RunProgram;

/// Where a test program run by the test below writes what reached it.
constexpr const char* kReport = "PELMO_TEST_SANDBOX_REPORT";
constexpr const char* kDesktop = ":9 wayland-9 x11 pulseaudio";
constexpr const char* kSandboxed = "- - offscreen dummy";

std::string Value(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "-";
}

/// The display and drivers that reach the tests of a test program started from a desktop's shell, which names the
/// sandbox given, or none.
std::string ReachesATestStartedWith(const std::optional<std::string>& sandbox) {
    const TempFolder folder;
    std::vector<std::string> words{"env",
                                   "-u",
                                   Sandbox::kVariable,
                                   "DISPLAY=:9",
                                   "WAYLAND_DISPLAY=wayland-9",
                                   "SDL_VIDEODRIVER=x11",
                                   "SDL_AUDIODRIVER=pulseaudio",
                                   fmt::format("{}={}", kReport, (folder / "report").string())};
    if (sandbox) words.push_back(fmt::format("{}={}", Sandbox::kVariable, *sandbox));
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    words.insert(words.end(), {Engine::Device::DataFolder("pelmo") / "../../bin/pelmo-tests",
                               fmt::format("--gtest_filter={}.{}", test->test_suite_name(), test->name())});
    RunProgram(words);
    return Engine::ReadFile(folder / "report");
}

TEST(Sandbox, LetsTheDesktopInOnlyWhereItsOwnTestProgramStartedTheProgram) {
    if (const char* report = std::getenv(kReport)) {
        Engine::WriteFile(report, fmt::format("{} {} {} {}", Value("DISPLAY"), Value("WAYLAND_DISPLAY"),
                                              Value("SDL_VIDEODRIVER"), Value("SDL_AUDIODRIVER")));
        return;
    }
    // A test that runs a test program on a display of its own gives it that display and its drivers.
    EXPECT_EQ(ReachesATestStartedWith(std::getenv(Sandbox::kVariable)), kDesktop);

    // A shell that names none, or one left behind in it: a mark that is no folder, a sandbox that is gone, a folder
    // that no test program made, and the sandbox of a program that runs beside this one and did not start it.
    EXPECT_EQ(ReachesATestStartedWith(std::nullopt), kSandboxed);
    EXPECT_EQ(ReachesATestStartedWith("1"), kSandboxed);
    const std::filesystem::path gone = TempFolder().path();
    EXPECT_EQ(ReachesATestStartedWith(gone), kSandboxed);
    const TempFolder other;
    EXPECT_EQ(ReachesATestStartedWith(other.path()), kSandboxed);
    const Child beside(
        {"sh", "-c", fmt::format("echo $$ > '{}' && exec sleep 60", (other / Sandbox::kMakerFile).string())},
        other / "log");
    ASSERT_TRUE(Eventually(
        [&] { return Engine::ReadFileIfPresent(other / Sandbox::kMakerFile).value_or("").ends_with('\n'); }));
    EXPECT_EQ(ReachesATestStartedWith(other.path()), kSandboxed);
}

}
}
