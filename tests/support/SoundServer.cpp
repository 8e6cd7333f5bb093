/*
 * Runs a PulseAudio process on a Unix socket in a temporary folder, and starts client programs
 * that play through it. The constructor returns only once the socket is there, so a client started
 * afterwards has something to connect to. The players and pactl reach the server by the same
 * address.
 */
#include "support/SoundServer.h"

#include "bake/Process.h"
#include "support/CorkablePlayer.h"

namespace Pelmo::Tests {

namespace fs = std::filesystem;

SoundServer::SoundServer() {
    // Not the player's: the server keeps its state and looks for its settings in the home and runtime folders.
    const Variable home("HOME", _folder.path().string());
    // Both variables are locals, so they last until the constructor returns, by which time the
    // server has been started.
    const Variable runtime("XDG_RUNTIME_DIR", _folder.path().string());
    _server.emplace(
        std::vector<std::string>{"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no",
                                 "--log-target=stderr", "--load=module-null-sink sink_name=silence",
                                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket().string()},
        _folder / "server.log");
    // Watching for an early end as well means that a failed start is reported without waiting out
    // the time limit.
    if (!Eventually([&] { return fs::exists(socket()) || _server->HasEnded(); }) || _server->HasEnded())
        throw std::runtime_error("the sound server did not start (packages.txt names it): " + _server->output());
}

// _server is declared after _folder and so destroyed before it: the folder is removed last.
SoundServer::~SoundServer() = default;

std::unique_ptr<Child> SoundServer::Play() const {
    return std::make_unique<Child>(std::vector<std::string>{"paplay", "--server=" + address(), "--raw", "--rate=8000",
                                                            "--channels=1", "/dev/zero"},
                                   _folder / "paplay.log");
}

std::unique_ptr<CorkablePlayer> SoundServer::PlayCorkable() const {
    auto player = std::make_unique<CorkablePlayer>(address(), _folder / "corkable.log");
    if (!Eventually([&] { return HasCorkedStream(); }))
        throw std::runtime_error("the corkable player has no stream: " + player->output());
    return player;
}

std::string SoundServer::Control(std::vector<std::string> words) const {
    // {"list", "sink-inputs"} runs as pactl --server=<address> list sink-inputs.
    words.insert(words.begin(), {"pactl", "--server=" + address()});
    return Bake::RunProgram(words);
}

}
