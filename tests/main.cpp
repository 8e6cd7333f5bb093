#include <gmock/gmock.h>

#include <cstdlib>
#include <string_view>

#include "support/CorkablePlayer.h"
#include "support/TempFolder.h"

namespace {

/// Where the test program and the programs that its tests start live, in place of the machine's user: a home, data,
/// settings, cache and runtime folders that are empty, a sound server that nobody serves, no display, SDL's drivers
/// that draw to memory and play to nothing, and a neutral language. Set before anything starts, so that no thread
/// reads the environment as it changes; removed at the end. A test that needs another display or driver sets it itself.
class Sandbox {
public:
    static constexpr const char* kSandboxed = "PELMO_TESTS_SANDBOXED";

    Sandbox() {
        Set("HOME", _folder / "home");
        Set("XDG_DATA_HOME", _folder / "data");
        Set("XDG_CONFIG_HOME", _folder / "config");
        Set("XDG_CACHE_HOME", _folder / "cache");
        Set("XDG_RUNTIME_DIR", _folder.path());
        // libpulse takes the address from here before its settings, the desktop's display or the runtime folder.
        setenv("PULSE_SERVER", ("unix:" + (_folder / "no-sound-server").string()).c_str(), 1);
        // The shader cache would start empty in every test program, and Mesa fills it from threads of its own, which
        // the thread checker sees race among themselves; nothing would read it again.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        // A test program that a test starts, to run one test on a display of its own, has its display and drivers
        // from that test.
        if (!std::getenv(kSandboxed)) {
            // A window or dialog would open on the developer's desktop, and a test would wait for it to be closed.
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            // A developer's choice of SDL's drivers would reach the tests: these draw to memory and play to nothing.
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv(kSandboxed, "1", 1);
        }
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES"}) setenv(name, "C.UTF-8", 1);
        // gettext heeds this list of languages over any locale but plain C, and the tests read what pactl says.
        unsetenv("LANGUAGE");
    }

private:
    static void Set(const char* name, const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        setenv(name, folder.c_str(), 1);
    }

    Pelmo::Tests::TempFolder _folder;
};

}

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == Pelmo::Tests::CorkablePlayer::kArgument)
        return Pelmo::Tests::CorkablePlayer::Run(argv[2]);
    const Sandbox sandbox;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
