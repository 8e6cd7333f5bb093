#include <gmock/gmock.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "audio/BackgroundAudioDetector.h"
#include "audio/MusicController.h"
#include "bake/Process.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/Files.h"
#include "model/OptionsController.h"
#include "support/InstallFixture.h"
#include "support/SoundFixture.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Engine::OtherPlayback;

/// An environment variable set for as long as it lives; none at all for no value.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        Set(value);
    }
    ~Variable() { Set(_old); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    void Set(const std::optional<std::string>& value) const {
        if (value) setenv(_name, value->c_str(), 1);
        if (!value) unsetenv(_name);
    }

    const char* _name;
    std::optional<std::string> _old;
};

/// A program that runs beside the test until it is stopped, or until the test ends however it ends, its output in a
/// file.
class Child {
public:
    Child(std::vector<std::string> words, const fs::path& log) : _log(log) {
        // A sanitizer that finds a fault ends the test with no destructors run, and a server would be left behind.
        words.insert(words.begin(), {"setpriv", "--pdeathsig", "TERM"});
        posix_spawn_file_actions_t streams;
        posix_spawn_file_actions_init(&streams);
        posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
        posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int failure = posix_spawnp(&_pid, argv[0], &streams, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&streams);
        if (failure != 0) {
            throw std::runtime_error(fmt::format("cannot run {}: {}", words[0], strerror(failure)));
        }
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void Stop() {
        if (_pid == 0) return;
        kill(_pid, SIGTERM);
        while (waitpid(_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        _pid = 0;
    }
    bool HasEnded() {
        if (_pid != 0 && waitpid(_pid, nullptr, WNOHANG) == _pid) _pid = 0;
        return _pid == 0;
    }
    std::string output() const { return Engine::ReadFile(_log); }

private:
    fs::path _log;
    pid_t _pid = 0;
};

std::string MicrosecondsSince(Clock::time_point start) {
    return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

/// Waits ten seconds at most, for what another process does.
bool Eventually(const std::function<bool()>& condition) {
    for (const Clock::time_point end = Clock::now() + 10s; Clock::now() < end; std::this_thread::sleep_for(10ms))
        if (condition()) return true;
    return false;
}

/// A sound server of the test's own, with one silent output, for this process and its children to play through.
class SoundServer {
public:
    SoundServer() {
        // Not the player's: the server keeps its state and looks for its settings in the home and runtime folders.
        const Variable home("HOME", _folder.path().string());
        const Variable runtime("XDG_RUNTIME_DIR", _folder.path().string());
        _server.emplace(
            std::vector<std::string>{"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no",
                                     "--log-target=stderr", "--load=module-null-sink sink_name=silence",
                                     "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket().string()},
            _folder / "server.log");
        if (!Eventually([&] { return fs::exists(socket()) || _server->HasEnded(); }) || _server->HasEnded())
            throw std::runtime_error("the sound server did not start (packages.txt names it): " + _server->output());
    }

    std::string address() const { return "unix:" + socket().string(); }
    void Stop() { _server.reset(); }

    /// Another program, which plays silence through the server until the answer is dropped.
    std::unique_ptr<Child> Play() const {
        return std::make_unique<Child>(std::vector<std::string>{"paplay", "--server=" + address(), "--raw",
                                                                "--rate=8000", "--channels=1", "/dev/zero"},
                                       _folder / "paplay.log");
    }

    /// Through a client that is not under test.
    std::string Control(std::vector<std::string> words) const {
        words.insert(words.begin(), {"pactl", "--server=" + address()});
        return Bake::RunProgram(words);
    }
    std::string Streams() const { return Control({"list", "sink-inputs"}); }
    bool HasStreams() const { return Streams().find("Corked: no") != std::string::npos; }
    bool HasNoStreams() const { return Streams().empty(); }

private:
    fs::path socket() const { return _folder / "native"; }

    TempFolder _folder;
    std::optional<Child> _server;
};

/// An install whose music plays on a server of its own.
class MusicYieldsTest : public InstallFixture {
protected:
    static float Music() { return Audio::MusicController::instance()->MusicVolume(); }
    static void RegainFocus() {
        Engine::World::current().NotifyFocus(false);
        Engine::World::current().NotifyFocus(true);
    }

    SoundServer server;
    Variable serverAddress{"PULSE_SERVER", server.address()};
};

TEST_F(MusicYieldsTest, WhileAnotherProgramPlaysAtStartOrAtAFocusGain) {
    Start();
    const Clock::time_point asked = Clock::now();
    ASSERT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying());
    RecordProperty("question_us", MicrosecondsSince(asked));
    Model::OptionsController::instance()->setVolumeMusic(0.5f);

    std::unique_ptr<Child> player = server.Play();
    ASSERT_TRUE(Eventually([&] { return server.HasStreams(); })) << player->output();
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
    ASSERT_TRUE(Eventually([&] { return server.HasStreams(); }));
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

/// The sound of this process alone.
class OwnSoundTest : public SoundFixture {
protected:
    SoundServer server;
    Variable serverAddress{"PULSE_SERVER", server.address()};
    Variable driver{"SDL_AUDIODRIVER", "pulseaudio"};
};

TEST_F(OwnSoundTest, IsNoOtherProgramNorIsALoopOfTheServer) {
    Engine::AudioSystem::Get().OpenDevice();
    ASSERT_TRUE(Engine::AudioSystem::Get().output() && Engine::AudioSystem::Get().output()->IsLive());
    const std::string ownProcess = fmt::format("application.process.id = \"{}\"", getpid());
    ASSERT_TRUE(Eventually([&] {
        const std::string streams = server.Streams();
        return streams.find(ownProcess) != std::string::npos && streams.find("Corked: no") != std::string::npos;
    })) << server.Streams();
    EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying());

    server.Control({"load-module", "module-null-sink", "sink_name=other"});
    server.Control({"load-module", "module-loopback", "source=other.monitor", "sink=silence"});
    ASSERT_TRUE(Eventually([&] { return server.Streams().find("module-loopback") != std::string::npos; }));
    EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying()) << "a stream of the server's own is no program";

    std::unique_ptr<Child> player = server.Play();
    EXPECT_TRUE(Eventually([] { return BackgroundAudioDetector::IsOtherAudioPlaying(); })) << player->output();
}

class NoSoundServerTest : public EngineFixture {};

TEST_F(NoSoundServerTest, AnswersNoWithinTheBoundAndWarnsOnce) {
    const TempFolder folder;
    // Takes a connection and never answers.
    const int silent = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string silentPath = (folder / "silent").string();
    silentPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(silent, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << strerror(errno);
    ASSERT_EQ(listen(silent, 4), 0);

    const Variable runtime("XDG_RUNTIME_DIR", folder.path().string());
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

}
}
