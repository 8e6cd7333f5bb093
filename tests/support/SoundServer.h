#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/Child.h"
#include "support/Environment.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {

class CorkablePlayer;

/// A sound server of the test's own, with one silent output, for this process and its children to play through.
class SoundServer {
public:
    SoundServer();
    ~SoundServer();

    std::string address() const { return "unix:" + socket().string(); }
    void Stop() { _server.reset(); }

    /// Another program, which plays silence through the server until the answer is dropped.
    std::unique_ptr<Child> Play() const;
    /// Another program, whose one stream starts corked.
    std::unique_ptr<CorkablePlayer> PlayCorkable() const;

    /// Through a client that is not under test.
    std::string Control(std::vector<std::string> words) const;
    std::string Streams() const { return Control({"list", "sink-inputs"}); }
    bool HasPlayingStream() const { return Streams().find("Corked: no") != std::string::npos; }
    bool HasCorkedStream() const { return Streams().find("Corked: yes") != std::string::npos; }
    bool HasNoStreams() const { return Streams().empty(); }

private:
    std::filesystem::path socket() const { return _folder / "native"; }

    TempFolder _folder;
    std::optional<Child> _server;
};

/// This process pointed at a server of its own. As a base listed before the fixture, it points there before the fixture
/// starts SDL and back after the fixture has stopped it.
struct OwnSoundServer {
    SoundServer server;
    Variable serverAddress{"PULSE_SERVER", server.address()};
};

}
