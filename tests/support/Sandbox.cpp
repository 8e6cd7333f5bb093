#include "support/Sandbox.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace Pelmo::Tests {
namespace {

/// The process that started `child`, or 0 once that cannot be read (it has ended).
pid_t ParentOf(pid_t child) {
    std::string line;
    std::getline(std::ifstream("/proc/" + std::to_string(child) + "/stat"), line);
    // "pid (name) state parent ...", where the name may hold spaces and parentheses of its own.
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return 0;
    std::istringstream rest(line.substr(nameEnd + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    return parent;
}

bool DescendsFrom(pid_t forebear) {
    // The first process is everyone's forebear, so it marks nobody's sandbox.
    for (pid_t process = getppid(); process > 1; process = ParentOf(process))
        if (process == forebear) return true;
    return false;
}

}

Sandbox::Sandbox() {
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
    if (!IsInherited()) {
        // A window or dialog would open on the developer's desktop, and a test would wait for it to be closed.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // A developer's choice of SDL's drivers would reach the tests: these draw to memory and play to nothing.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::ofstream(_folder / kMakerFile) << getpid();
    setenv(kVariable, _folder.path().c_str(), 1);
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES"}) setenv(name, "C.UTF-8", 1);
    // gettext heeds this list of languages over any locale but plain C, and the tests read what pactl says.
    unsetenv("LANGUAGE");
}

bool Sandbox::IsInherited() {
    const char* folder = std::getenv(kVariable);
    if (folder == nullptr || *folder == '\0') return false;
    pid_t maker = 0;
    return std::ifstream(std::filesystem::path(folder) / kMakerFile) >> maker && DescendsFrom(maker);
}

void Sandbox::Set(const char* name, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    setenv(name, folder.c_str(), 1);
}

}
