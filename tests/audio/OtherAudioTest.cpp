#include <gmock/gmock.h>

#include <pulse/pulseaudio.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "audio/BackgroundAudioDetector.h"
#include "audio/MusicController.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "model/OptionsController.h"
#include "support/CorkablePlayer.h"
#include "support/InstallFixture.h"
#include "support/SoundFixture.h"
#include "support/SoundServer.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Engine::OtherPlayback;

/// A socket of the test's own that listens at `path`; throws with the reason where it cannot.
int ListeningSocket(const std::filesystem::path& path) {
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (path.string().copy(address.sun_path, sizeof(address.sun_path) - 1) != path.string().size() ||
        bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || listen(listener, 4) != 0) {
        const std::string reason = strerror(errno);
        close(listener);
        throw std::runtime_error(fmt::format("cannot listen on {}: {}", path.string(), reason));
    }
    return listener;
}

std::string MicrosecondsSince(Clock::time_point start) {
    return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

/// An install whose music plays on a server of its own.
class MusicYieldsTest : public OwnSoundServer, public InstallFixture {
protected:
    static float Music() { return Audio::MusicController::instance()->MusicVolume(); }
    static void RegainFocus() {
        Engine::World::current().NotifyFocus(false);
        Engine::World::current().NotifyFocus(true);
    }
};

TEST_F(MusicYieldsTest, WhileAnotherProgramPlaysAtStartOrAtAFocusGain) {
    Start();
    const Clock::time_point asked = Clock::now();
    ASSERT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying());
    RecordProperty("question_us", MicrosecondsSince(asked));
    Model::OptionsController::instance()->setVolumeMusic(0.5f);

    std::unique_ptr<Child> player = server.Play();
    ASSERT_TRUE(Eventually([&] { return server.HasPlayingStream(); })) << player->output();
    EXPECT_TRUE(BackgroundAudioDetector::IsOtherAudioPlaying());
    EXPECT_NEAR(Music(), 0.5f, 1e-4f) << "nothing changes until the window has the focus again";
    RegainFocus();
    EXPECT_LT(Music(), 1e-6f);

    player.reset();
    ASSERT_TRUE(Eventually([&] { return server.HasNoStreams(); }));
    Engine::World::current().NotifyFocus(false);
    EXPECT_LT(Music(), 1e-6f) << "losing the focus changes nothing";
    Engine::World::current().NotifyFocus(true);
    EXPECT_NEAR(Music(), 0.5f, 1e-4f);

    player = server.Play();
    ASSERT_TRUE(Eventually([&] { return server.HasPlayingStream(); }));
    Start();
    EXPECT_LT(Music(), 1e-6f) << "the options are applied at the start";
    EXPECT_NEAR(Model::OptionsController::instance()->volumeMusic(), 0.5f, 1e-4f);

    // A server gone between two questions: the music plays again, with a warning only.
    int warnings = 0;
    const Engine::Log::Redirect count([&](Engine::Log::Level level, std::string_view message) {
        warnings += level == Engine::Log::Level::Warning;
        if (level == Engine::Log::Level::Error) ADD_FAILURE() << message;
    });
    server.Stop();
    RegainFocus();
    EXPECT_NEAR(Music(), 0.5f, 1e-4f);
    RegainFocus();
    EXPECT_EQ(warnings, 1);
}

/// Through SDL's driver for the server, chosen before the fixture starts SDL and dropped after it has stopped it.
struct ThroughOwnSoundServer : OwnSoundServer {
    AudioDriver driver{"pulseaudio"};
};

/// The sound of this process alone.
class OwnSoundTest : public ThroughOwnSoundServer, public SoundFixture {};

TEST_F(OwnSoundTest, IsNoOtherProgramNorIsALoopOfTheServer) {
    Engine::AudioSystem::Get().OpenDevice();
    ASSERT_TRUE(Engine::AudioSystem::Get().output() && Engine::AudioSystem::Get().output()->IsLive());
    const std::string ownProcess = fmt::format("application.process.id = \"{}\"", getpid());
    ASSERT_TRUE(Eventually([&] {
        const std::string streams = server.Streams();
        return streams.find(ownProcess) != std::string::npos && streams.find("Corked: no") != std::string::npos;
    })) << server.Streams();
    EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying());

    // The one output into itself: SDL's thread that follows the devices would find a new one, and SDL 2.26 frees what
    // that thread found without waiting for it as its sound stops, which the thread checker rightly reports.
    server.Control({"load-module", "module-loopback", "source=silence.monitor", "sink=silence"});
    ASSERT_TRUE(Eventually([&] { return server.Streams().find("module-loopback") != std::string::npos; }));
    EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying()) << "a stream of the server's own is no program";

    std::unique_ptr<Child> player = server.Play();
    EXPECT_TRUE(Eventually([] { return BackgroundAudioDetector::IsOtherAudioPlaying(); })) << player->output();
}

/// Other programs on a server of the test's own.
class OtherProgramTest : public OwnSoundServer, public EngineFixture {};

TEST_F(OtherProgramTest, PlaysOnlyWhileItsStreamIsNotCorked) {
    const std::unique_ptr<CorkablePlayer> player = server.PlayCorkable();
    EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying()) << "corked from its start";

    player->Play();
    ASSERT_TRUE(Eventually([&] { return server.HasPlayingStream(); })) << player->output();
    EXPECT_TRUE(BackgroundAudioDetector::IsOtherAudioPlaying());

    player->Cork();
    ASSERT_TRUE(Eventually([&] { return server.HasCorkedStream() && !server.HasPlayingStream(); })) << player->output();
    EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying()) << "paused";
}

class NoSoundServerTest : public EngineFixture {};

TEST_F(NoSoundServerTest, AnswersNoWithinTheBoundAndWarnsOnce) {
    const TempFolder folder;
    // Takes a connection and never answers.
    const std::string silentPath = (folder / "silent").string();
    const int silent = ListeningSocket(silentPath);

    const Variable runtime("XDG_RUNTIME_DIR", folder.path().string());
    // Where no address is set, libpulse looks for the server that an X desktop names on its display.
    const Variable display("DISPLAY", std::nullopt);
    const std::pair<const char*, std::optional<std::string>> servers[] = {
        {"none_set", std::nullopt},
        {"nobody_serves", "unix:" + (folder / "none").string()},
        {"never_answers", "unix:" + silentPath},
    };
    std::vector<std::string> warnings;
    const Engine::Log::Redirect keep([&](Engine::Log::Level level, std::string_view message) {
        EXPECT_EQ(level, Engine::Log::Level::Warning) << message;
        warnings.emplace_back(message);
    });
    for (const auto& [name, server] : servers) {
        const Variable serverAddress("PULSE_SERVER", server);
        std::size_t warned = 0;
        for (const std::string question : {"first", "again"}) {
            const Clock::time_point asked = Clock::now();
            EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying()) << name;
            EXPECT_LT(Clock::now() - asked, OtherPlayback::kPatience + 30ms) << name;
            RecordProperty(fmt::format("{}_{}_us", name, question), MicrosecondsSince(asked));
            if (question == "again") EXPECT_EQ(warnings.size(), warned) << name << " is warned of once";
            warned = warnings.size();
        }
    }
    close(silent);
    EXPECT_THAT(warnings, testing::Each(testing::HasSubstr("so the music plays")));
    EXPECT_THAT(warnings,
                testing::AllOf(testing::SizeIs(testing::Ge(2U)), testing::Contains(testing::HasSubstr("100 ms"))));
}

/// The fields of a packet of the sound server's native protocol, each a type letter and its value in network order.
class Fields {
public:
    Fields& Tag(char type) { return Byte(type); }
    Fields& Byte(std::uint8_t value) { return BigEndian(value, 1); }
    Fields& BigEndian(std::uint64_t value, int bytes) {
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) _bytes.push_back(static_cast<char>(value >> shift));
        return *this;
    }
    Fields& U8(std::uint8_t value) { return Tag('B').Byte(value); }
    Fields& U32(std::uint32_t value) { return Tag('L').BigEndian(value, 4); }
    Fields& Microseconds(std::uint64_t value) { return Tag('U').BigEndian(value, 8); }
    Fields& Bool(bool value) { return Tag(value ? '1' : '0'); }
    Fields& String(std::string_view text) {
        Tag('t')._bytes.append(text);
        return Byte('\0');
    }
    Fields& NoString() { return Tag('N'); }
    Fields& Append(const Fields& more) {
        _bytes += more._bytes;
        return *this;
    }

    /// Framed for the connection's control channel.
    std::string Packet() const {
        constexpr std::uint32_t kControlChannel = 0xffffffff;
        Fields descriptor;  // Length, channel, offset in a stream, flags.
        descriptor.BigEndian(_bytes.size(), 4).BigEndian(kControlChannel, 4).BigEndian(0, 8).BigEndian(0, 4);
        return descriptor._bytes + _bytes;
    }

private:
    std::string _bytes;
};

/// A sound server of the test's own that speaks just enough of the native protocol for the question: it lets any client
/// in, then gives each request for the list of streams the answer it was made for. It serves one connection at a time
/// on a thread of its own, which waits only on the client, so that nothing races.
class ScriptedServer {
public:
    enum class Answer {
        Playing,   ///< One stream of another program, playing.
        Refusal,   ///< An error in place of the list.
        CutShort,  ///< The playing stream, then a second that ends after its name.
        HangUp,    ///< Half of the list, then the connection closes.
    };

    explicit ScriptedServer(Answer answer)
        : _answer(answer), _listener(ListeningSocket(socket())), _thread([this] { Serve(); }) {}
    ~ScriptedServer() {
        shutdown(_listener, SHUT_RDWR);  // Wakes the thread's wait for the next client.
        _thread.join();
        close(_listener);
    }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    std::string address() const { return "unix:" + socket().string(); }
    /// The requests for the list of streams answered so far.
    int listsAsked() const { return _listsAsked; }

private:
    // The server's protocol, which libpulse then speaks too, and the few requests that the question makes.
    static constexpr std::uint32_t kVersion = 35;
    static constexpr std::uint32_t kError = 0, kReply = 2, kAuth = 8, kSetClientName = 9, kListStreams = 30;
    static constexpr std::uint32_t kClient = 7;

    struct Request {
        std::uint32_t command;
        std::uint32_t tag;
    };

    std::filesystem::path socket() const { return _folder / "native"; }

    void Serve() {
        for (;;) {
            const int connection = accept(_listener, nullptr, nullptr);
            if (connection < 0 && errno == EINTR) continue;
            if (connection < 0) return;
            // A client that never hangs up holds the test up no longer than this.
            const timeval patience{.tv_sec = 5, .tv_usec = 0};
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
            while (const std::optional<Request> request = Receive(connection)) {
                if (!Respond(connection, *request)) break;
            }
            close(connection);
        }
    }

    /// Whether the connection stays open.
    bool Respond(int connection, Request request) {
        const auto reply = [&] { return Fields().U32(kReply).U32(request.tag); };
        const auto error = [&](pa_error_code code) { return Fields().U32(kError).U32(request.tag).U32(code); };
        switch (request.command) {
            case kAuth: return Send(connection, reply().U32(kVersion).Packet());  // No shared memory.
            case kSetClientName: return Send(connection, reply().U32(kClient).Packet());
            case kListStreams: break;
            default: return Send(connection, error(PA_ERR_COMMAND).Packet());
        }
        ++_listsAsked;
        switch (_answer) {
            case Answer::Playing: return Send(connection, reply().Append(PlayingStream()).Packet());
            case Answer::Refusal: return Send(connection, error(PA_ERR_ACCESS).Packet());
            case Answer::CutShort:
                return Send(connection, reply().Append(PlayingStream()).U32(1).String("cut short").Packet());
            case Answer::HangUp: {
                const std::string packet = reply().Append(PlayingStream()).Packet();
                Send(connection, packet.substr(0, packet.size() / 2));
                return false;
            }
        }
        return false;
    }

    /// As the server describes a stream at this version.
    static Fields PlayingStream() {
        Fields stream;
        stream.U32(0).String("music").U32(PA_INVALID_INDEX).U32(kClient).U32(0);  // index, name, module, client, sink
        stream.Tag('a').Byte(PA_SAMPLE_S16LE).Byte(1).BigEndian(8000, 4);         // format, channels, rate
        stream.Tag('m').Byte(1).Byte(PA_CHANNEL_POSITION_MONO);
        stream.Tag('v').Byte(1).BigEndian(PA_VOLUME_NORM, 4);
        stream.Microseconds(0).Microseconds(0).String("").String("protocol-native.c");  // latencies, resampler, driver
        stream.Bool(false).Tag('P').NoString();    // not muted; no properties, so of no process that the server knows
        stream.Bool(false).Bool(true).Bool(true);  // not corked; has a volume, which may be set
        stream.Tag('f').U8(PA_ENCODING_PCM).Tag('P').NoString();
        return stream;
    }

    static std::optional<Request> Receive(int connection) {
        constexpr std::size_t kDescriptor = 20, kCommandAndTag = 10;
        std::string descriptor(kDescriptor, '\0');
        if (!ReceiveAll(connection, descriptor)) return std::nullopt;
        std::string body(BigEndian(descriptor, 0), '\0');
        if (!ReceiveAll(connection, body) || body.size() < kCommandAndTag) return std::nullopt;
        return Request{.command = BigEndian(body, 1), .tag = BigEndian(body, 6)};  // each after its type letter
    }
    static bool ReceiveAll(int connection, std::string& bytes) {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t received = recv(connection, bytes.data() + done, bytes.size() - done, 0);
            if (received <= 0 && !(received < 0 && errno == EINTR)) return false;
            done += std::max<ssize_t>(received, 0);
        }
        return true;
    }
    static std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    }
    /// Whether all went: a client that has gone raises no signal.
    static bool Send(int connection, const std::string& bytes) {
        return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    const Answer _answer;
    TempFolder _folder;
    const int _listener;
    std::atomic<int> _listsAsked = 0;
    std::thread _thread;
};

// Ways for libpulse's loop to fail under the question.
void QuitAtOnce(pa_mainloop* loop) {
    pa_mainloop_quit(loop, 1);
}
void FailEachWait(pa_mainloop* loop) {
    pa_mainloop_set_poll_func(
        loop,
        [](pollfd* /*files*/, unsigned long /*count*/, int /*timeout*/, void* /*data*/) {
            errno = EIO;
            return -1;
        },
        nullptr);
}
void QuitWhileWaiting(pa_mainloop* loop) {
    pa_mainloop_set_poll_func(
        loop,
        [](pollfd* /*files*/, unsigned long /*count*/, int /*timeout*/, void* data) {
            pa_mainloop_quit(static_cast<pa_mainloop*>(data), 1);
            return 0;
        },
        loop);
}

class OtherAudioFaultTest : public EngineFixture {};

TEST_F(OtherAudioFaultTest, IsNoWithTheFaultNamedOnce) {
    {
        const ScriptedServer whole(ScriptedServer::Answer::Playing);
        const Variable serverAddress("PULSE_SERVER", whole.address());
        ASSERT_TRUE(BackgroundAudioDetector::IsOtherAudioPlaying()) << "the scripted server's whole answer is heard";
    }
    using Answer = ScriptedServer::Answer;
    const struct {
        const char* name;
        Answer answer;
        OtherPlayback::LoopHook loop;
        std::string reason;
    } faults[] = {
        {"refused", Answer::Refusal, nullptr, "the sound server refused the list of streams: Access denied"},
        {"cut_short", Answer::CutShort, nullptr, "Protocol error"},
        {"hung_up", Answer::HangUp, nullptr, "Connection terminated"},
        {"prepare", Answer::Playing, QuitAtOnce, "libpulse's loop failed to prepare its wait"},
        {"poll", Answer::Playing, FailEachWait, "libpulse's loop failed to wait: Input/output error"},
        {"dispatch", Answer::Playing, QuitWhileWaiting, "libpulse's loop failed to dispatch what came"},
    };
    for (const auto& [name, answer, loop, reason] : faults) {
        const ScriptedServer server(answer);
        const Variable serverAddress("PULSE_SERVER", server.address());
        OtherPlayback::Get().SetLoopHook(loop);
        std::vector<std::string> warnings;
        const Engine::Log::Redirect keep([&](Engine::Log::Level level, std::string_view message) {
            EXPECT_EQ(level, Engine::Log::Level::Warning) << message;
            warnings.emplace_back(message);
        });
        const Clock::time_point asked = Clock::now();
        EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying()) << name;
        RecordProperty(fmt::format("{}_us", name), MicrosecondsSince(asked));
        EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying()) << name << ", asked again";
        EXPECT_THAT(warnings,
                    testing::ElementsAre("[OtherPlayback] Cannot tell whether another program plays sound, so "
                                         "the music plays: " +
                                         reason))
            << name;
        if (!loop) EXPECT_EQ(server.listsAsked(), 2) << name << " comes in the answer to the list";
    }
}

}
}
