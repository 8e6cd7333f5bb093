#pragma once

#include <filesystem>
#include <string>

#include "support/Child.h"

namespace Pelmo::Tests {

/// Another program, with one stream of silence that starts corked and that it corks and plays again on a signal, as a
/// music player pauses and goes on. It is the test program itself, run with `kArgument`, so that its stream is of
/// another process, as a real player's would be.
class CorkablePlayer {
public:
    static constexpr const char* kArgument = "--play-corkable";

    /// Sends its stream to the server at that address.
    CorkablePlayer(const std::string& server, const std::filesystem::path& log);

    /// Signals that the player takes once its stream is listed, and not before.
    void Cork() const;
    void Play() const;
    std::string output() const { return _child.output(); }

    /// The player's own side, until it is ended; what the test program gives back.
    static int Run(const std::string& server);

private:
    Child _child;
};

}
