/*
 * Checks that the game's music gives way to sound from other programs, and that any doubt is
 * settled in favour of the music. Most tests run a PulseAudio server of their own and start real
 * players on it. The fault tests use a scripted server or disturb libpulse's loop, so that each
 * stage of the question can fail on demand. Streams change in other processes, so a test waits
 * with Eventually until the server shows the new state before it asks the detector. Questions are
 * timed and recorded as test properties, as they hold up the game while they run.
 */
#include <gmock/gmock.h>

#include <pulse/pulseaudio.h>
#include <unistd.h>

#include "audio/BackgroundAudioDetector.h"
#include "audio/MusicController.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "model/OptionsController.h"
#include "support/CorkablePlayer.h"
#include "support/InstallFixture.h"
#include "support/ScriptedSoundServer.h"
#include "support/SoundFixture.h"
#include "support/SoundServer.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Engine::OtherPlayback;

// Gives text because RecordProperty takes its value as a string.
std::string MicrosecondsSince(Clock::time_point start) {
    return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

/// An install whose music plays on a server of its own.
class MusicYieldsTest : public OwnSoundServer, public InstallFixture {
protected:
    static float Music() { return Audio::MusicController::instance()->MusicVolume(); }
    // The loss comes first so that the second call is a real gain of focus, the moment at which
    // the other programs are asked about.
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
    // Half volume tells the player's own setting apart from both silence and the default of full
    // volume.
    Model::OptionsController::instance()->setVolumeMusic(0.5f);

    std::unique_ptr<Child> player = server.Play();
    // Starting the player's process does not mean that it plays yet. The server's list is the
    // proof, and the player's output explains a failure.
    ASSERT_TRUE(Eventually([&] { return server.HasPlayingStream(); })) << player->output();
    EXPECT_TRUE(BackgroundAudioDetector::IsOtherAudioPlaying());
    EXPECT_NEAR(Music(), 0.5f, 1e-4f) << "nothing changes until the window has the focus again";
    RegainFocus();
    EXPECT_LT(Music(), 1e-6f);

    // Ending the player removes its stream only after a while, and a question asked too soon would
    // still find it.
    player.reset();
    ASSERT_TRUE(Eventually([&] { return server.HasNoStreams(); }));
    Engine::World::current().NotifyFocus(false);
    EXPECT_LT(Music(), 1e-6f) << "losing the focus changes nothing";
    Engine::World::current().NotifyFocus(true);
    EXPECT_NEAR(Music(), 0.5f, 1e-4f);

    player = server.Play();
    ASSERT_TRUE(Eventually([&] { return server.HasPlayingStream(); }));
    // A second start with the player already running: here the music must yield without any change
    // of focus.
    Start();
    EXPECT_LT(Music(), 1e-6f) << "the options are applied at the start";
    // Yielding mutes the music but leaves the stored option alone, so the volume can come back
    // later and is not lost on saving.
    EXPECT_NEAR(Model::OptionsController::instance()->volumeMusic(), 0.5f, 1e-4f);

    // A server gone between two questions: the music plays again, with a warning only.
    int warnings = 0;
    // Counts warnings and turns any error into a test failure, for a lost server is not an error
    // of the game.
    const Engine::Log::Redirect count([&](Engine::Log::Level level, std::string_view message) {
        warnings += level == Engine::Log::Level::Warning;
        if (level == Engine::Log::Level::Error) ADD_FAILURE() << message;
    });
    // The player was still running, so the music was mute until now. With no server to ask, the
    // answer becomes no and the music returns.
    server.Stop();
    RegainFocus();
    EXPECT_NEAR(Music(), 0.5f, 1e-4f);
    // A second gain of focus fails in the same way but must not add a second warning.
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
    // PulseAudio lists the process id among a stream's properties, which is how the game's own
    // stream is recognised here.
    const std::string ownProcess = fmt::format("application.process.id = \"{}\"", getpid());
    ASSERT_TRUE(Eventually([&] {
        const std::string streams = server.Streams();
        return streams.find(ownProcess) != std::string::npos && streams.find("Corked: no") != std::string::npos;
    })) << server.Streams();
    // Our own stream is live and uncorked at this point, so only its owner can exclude it.
    EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying());

    // The one output into itself: SDL's thread that follows the devices would find a new one, and SDL 2.26 frees what
    // that thread found without waiting for it as its sound stops, which the thread checker rightly reports.
    server.Control({"load-module", "module-loopback", "source=silence.monitor", "sink=silence"});
    // The loopback gives the server a playing stream that belongs to no client program.
    ASSERT_TRUE(Eventually([&] { return server.Streams().find("module-loopback") != std::string::npos; }));
    EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying()) << "a stream of the server's own is no program";

    // The counterpart: with both ignored streams still there, a real program must be noticed among
    // them.
    std::unique_ptr<Child> player = server.Play();
    EXPECT_TRUE(Eventually([] { return BackgroundAudioDetector::IsOtherAudioPlaying(); })) << player->output();
}

/// Other programs on a server of the test's own.
class OtherProgramTest : public OwnSoundServer, public EngineFixture {};

TEST_F(OtherProgramTest, PlaysOnlyWhileItsStreamIsNotCorked) {
    // The player is connected and has its stream, but the stream is corked, which is PulseAudio's
    // word for paused.
    const std::unique_ptr<CorkablePlayer> player = server.PlayCorkable();
    EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying()) << "corked from its start";

    player->Play();
    ASSERT_TRUE(Eventually([&] { return server.HasPlayingStream(); })) << player->output();
    EXPECT_TRUE(BackgroundAudioDetector::IsOtherAudioPlaying());

    player->Cork();
    // Both conditions are needed: the corked stream must be listed and no playing one left, or the
    // question could meet the state before the pause.
    ASSERT_TRUE(Eventually([&] { return server.HasCorkedStream() && !server.HasPlayingStream(); })) << player->output();
    EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying()) << "paused";
}

class NoSoundServerTest : public EngineFixture {};

// Asks three servers that cannot answer, twice each, and checks the answer, the time taken and the
// warnings.
TEST_F(NoSoundServerTest, AnswersNoWithinTheBoundAndWarnsOnce) {
    const TempFolder folder;
    // Takes a connection and never answers.
    const std::string silentPath = (folder / "silent").string();
    // The system completes a connection to a listening socket by itself, so the client gets
    // through and then waits for a reply that does not come.
    const int silent = ListeningSocket(silentPath);

    // Without an address libpulse also looks for a socket in the runtime folder. An empty folder
    // keeps it from finding the server of the desktop on which the tests run.
    const Variable runtime("XDG_RUNTIME_DIR", folder.path().string());
    // Where no address is set, libpulse looks for the server that an X desktop names on its display.
    const Variable display("DISPLAY", std::nullopt);
    // An unset address, one where nobody listens, and one that accepts but stays silent. Only the
    // last has to be ended by the time limit.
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
        // Compared only at the second question, by which time the first has set it.
        std::size_t warned = 0;
        for (const std::string question : {"first", "again"}) {
            const Clock::time_point asked = Clock::now();
            EXPECT_FALSE(BackgroundAudioDetector::IsOtherAudioPlaying()) << name;
            // The margin of 30 ms covers the work around the wait. The game stands still during
            // the question, so the limit matters as much as the answer.
            EXPECT_LT(Clock::now() - asked, OtherPlayback::kPatience + 30ms) << name;
            RecordProperty(fmt::format("{}_{}_us", name, question), MicrosecondsSince(asked));
            if (question == "again") EXPECT_EQ(warnings.size(), warned) << name << " is warned of once";
            warned = warnings.size();
        }
    }
    close(silent);
    EXPECT_THAT(warnings, testing::Each(testing::HasSubstr("so the music plays")));
    // Two warnings are enough for three servers, as the loop above does not insist on a new one
    // for each.
    EXPECT_THAT(warnings,
                testing::AllOf(testing::SizeIs(testing::Ge(2U)), testing::Contains(testing::HasSubstr("100 ms"))));
}

// Ways for libpulse's loop to fail under the question.
void QuitAtOnce(pa_mainloop* loop) {
    // Once the loop is told to quit, its next step fails. Called before the loop runs, that step
    // is the preparation of the wait.
    pa_mainloop_quit(loop, 1);
}
void FailEachWait(pa_mainloop* loop) {
    pa_mainloop_set_poll_func(
        loop,
        [](pollfd* /*files*/, unsigned long /*count*/, int /*timeout*/, void* /*data*/) {
            // errno must be set: libpulse takes EINTR for a mere interruption, while EIO is a true
            // failure and gives the "Input/output error" expected below.
            errno = EIO;
            return -1;
        },
        nullptr);
}
void QuitWhileWaiting(pa_mainloop* loop) {
    pa_mainloop_set_poll_func(
        loop,
        [](pollfd* /*files*/, unsigned long /*count*/, int /*timeout*/, void* data) {
            // The wait itself succeeds with no file ready, and the quit is noticed only in the
            // next step, the dispatch. The loop comes in through `data`, since a lambda with
            // captures cannot become a C callback.
            pa_mainloop_quit(static_cast<pa_mainloop*>(data), 1);
            return 0;
        },
        loop);
}

class OtherAudioFaultTest : public EngineFixture {};

TEST_F(OtherAudioFaultTest, IsNoWithTheFaultNamedOnce) {
    {
        const ScriptedSoundServer whole(ScriptedSoundServer::Answer::Playing);
        const Variable serverAddress("PULSE_SERVER", whole.address());
        // Without this check the noes below would prove little, as a script that was never
        // understood would give them too.
        ASSERT_TRUE(BackgroundAudioDetector::IsOtherAudioPlaying()) << "the scripted server's whole answer is heard";
    }
    using Answer = ScriptedSoundServer::Answer;
    // The first three faults lie in the server's answer and leave the loop alone. The last three
    // get a good answer from the server but break the loop at one stage each.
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
        const ScriptedSoundServer server(answer);
        const Variable serverAddress("PULSE_SERVER", server.address());
        // Set anew in each round, with null for the rounds that need an undisturbed loop.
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
        // Exactly one warning for two questions, with the reason at its end. Each round has a
        // reason of its own, so an earlier warning does not hide the next.
        EXPECT_THAT(warnings,
                    testing::ElementsAre("[OtherPlayback] Cannot tell whether another program plays sound, so "
                                         "the music plays: " +
                                         reason))
            << name;
        // Two lists asked for means that both questions got past the connection, and that the
        // second went to the server again instead of reusing the first answer. With a hook the
        // loop may break before the list is asked for, so the count is not checked.
        if (!loop) EXPECT_EQ(server.listsAsked(), 2) << name << " comes in the answer to the list";
    }
}

}
}
