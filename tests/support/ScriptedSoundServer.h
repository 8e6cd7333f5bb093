#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "support/TempFolder.h"

namespace Pelmo::Tests {

/// A socket of the test's own that listens at `path`; throws with the reason where it cannot.
int ListeningSocket(const std::filesystem::path& path);

/// A sound server of the test's own that speaks just enough of the native protocol for the question whether another
/// program plays: it lets any client in, then gives each request for the list of streams the answer it was made for.
/// It serves one connection at a time on a thread of its own, which waits only on the client, so that nothing races.
class ScriptedSoundServer {
public:
    enum class Answer {
        Playing,   ///< One stream of another program, playing.
        Refusal,   ///< An error in place of the list.
        CutShort,  ///< The playing stream, then a second that ends after its name.
        HangUp,    ///< Half of the list, then the connection closes.
    };

    explicit ScriptedSoundServer(Answer answer);
    ~ScriptedSoundServer();
    ScriptedSoundServer(const ScriptedSoundServer&) = delete;
    ScriptedSoundServer& operator=(const ScriptedSoundServer&) = delete;

    std::string address() const { return "unix:" + socket().string(); }
    /// The requests for the list of streams answered so far.
    int listsAsked() const { return _listsAsked; }

private:
    struct Request {
        std::uint32_t command;
        std::uint32_t tag;
    };

    std::filesystem::path socket() const { return _folder / "native"; }

    void Serve();
    /// Whether the connection stays open.
    bool Respond(int connection, Request request);
    static std::optional<Request> Receive(int connection);

    const Answer _answer;
    TempFolder _folder;
    const int _listener;
    std::atomic<int> _listsAsked = 0;
    std::thread _thread;
};

}
