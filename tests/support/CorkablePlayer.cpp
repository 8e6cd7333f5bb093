/*
 * Runs a second copy of the test program as a PulseAudio client and steers it by signals. On the
 * test's side the constructor starts the copy, and Cork and Play each send it a signal. In the
 * copy, Run drives a main loop whose callbacks share one Player: OpenStream makes the stream once
 * the context is ready, WriteSilence feeds it and Toggle corks or resumes it.
 */
#include "support/CorkablePlayer.h"

#include <pulse/pulseaudio.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace Pelmo::Tests {
namespace {

constexpr int kCork = SIGUSR1;
constexpr int kPlay = SIGUSR2;
constexpr pa_sample_spec kSilence{.format = PA_SAMPLE_S16LE, .rate = 8000, .channels = 1};

/// What the loop's callbacks share.
struct Player {
    pa_mainloop_api* loop = nullptr;
    pa_stream* stream = nullptr;
};

// The message goes to the child's log, and the 1 becomes what Run returns.
void Quit(Player& player, const char* what, pa_context* context) {
    std::fprintf(stderr, "%s: %s\n", what, pa_strerror(pa_context_errno(context)));
    player.loop->quit(player.loop, 1);
}

void WriteSilence(pa_stream* stream, size_t bytes, void* /*player*/) {
    void* buffer = nullptr;
    // `bytes` goes in as the size wanted and comes back as the size granted, which may differ, so
    // the lines below use the new value.
    if (pa_stream_begin_write(stream, &buffer, &bytes) < 0 || buffer == nullptr) return;
    std::memset(buffer, 0, bytes);
    pa_stream_write(stream, buffer, bytes, nullptr, 0, PA_SEEK_RELATIVE);
}

void OpenStream(pa_context* context, void* data) {
    auto& player = *static_cast<Player*>(data);
    const pa_context_state_t state = pa_context_get_state(context);
    if (!PA_CONTEXT_IS_GOOD(state)) return Quit(player, "the connection failed", context);
    // This runs at each change of the context's state: the steps before ready pass by, and a
    // second stream is never made.
    if (state != PA_CONTEXT_READY || player.stream != nullptr) return;
    player.stream = pa_stream_new(context, "silence", &kSilence, nullptr);
    if (player.stream == nullptr) return Quit(player, "no stream", context);
    pa_stream_set_write_callback(player.stream, WriteSilence, &player);
    if (pa_stream_connect_playback(player.stream, nullptr, nullptr, PA_STREAM_START_CORKED, nullptr, nullptr) < 0)
        return Quit(player, "the stream was refused", context);
}

void Toggle(pa_mainloop_api* /*loop*/, pa_signal_event* /*event*/, int signal, void* data) {
    auto& player = *static_cast<Player*>(data);
    if (player.stream == nullptr) return;
    if (pa_operation* corking = pa_stream_cork(player.stream, signal == kCork ? 1 : 0, nullptr, nullptr))
        pa_operation_unref(corking);
}

}

// The link is resolved here, in the test. Child starts the copy through setpriv, and there
// "/proc/self/exe" would mean setpriv itself.
CorkablePlayer::CorkablePlayer(const std::string& server, const std::filesystem::path& log)
    : _child({std::filesystem::read_symlink("/proc/self/exe"), kArgument, server}, log) {}

void CorkablePlayer::Cork() const {
    _child.Signal(kCork);
}

void CorkablePlayer::Play() const {
    _child.Signal(kPlay);
}

int CorkablePlayer::Run(const std::string& server) {
    pa_mainloop* loop = pa_mainloop_new();
    Player player{.loop = pa_mainloop_get_api(loop)};
    // The signals are taken before the stream is listed, so that one sent once it is can never end the player.
    pa_signal_init(player.loop);
    pa_signal_new(kCork, Toggle, &player);
    pa_signal_new(kPlay, Toggle, &player);
    pa_context* context = pa_context_new(player.loop, "corkable player");
    pa_context_set_state_callback(context, OpenStream, &player);
    // Stands if the connection cannot even be begun; otherwise the value given to quit replaces
    // it.
    int result = 1;
    if (pa_context_connect(context, server.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        std::fprintf(stderr, "cannot connect: %s\n", pa_strerror(pa_context_errno(context)));
    } else {
        pa_mainloop_run(loop, &result);
    }
    if (player.stream != nullptr) pa_stream_unref(player.stream);
    pa_context_unref(context);
    pa_signal_done();
    pa_mainloop_free(loop);
    return result;
}

}
