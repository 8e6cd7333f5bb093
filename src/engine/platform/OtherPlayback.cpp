#include "engine/platform/OtherPlayback.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include <pulse/pulseaudio.h>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

struct FreeLoop {
    void operator()(pa_mainloop* loop) const { pa_mainloop_free(loop); }
};
struct EndContext {
    void operator()(pa_context* context) const {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
};
struct CancelOperation {
    void operator()(pa_operation* operation) const {
        pa_operation_cancel(operation);
        pa_operation_unref(operation);
    }
};

/// What the list of the server's streams has shown so far.
struct Listing {
    std::string ownProcess = std::to_string(getpid());
    bool done = false;
    bool refused = false;  ///< The server answered with an error, part of the way through or at once.
    bool otherPlays = false;
};

/// A stream that a module of the server made, such as a loopback, belongs to no program. Ours carry our process id,
/// as libpulse adds it to every client, whichever library opened them.
bool IsOfAnotherProgramAndPlays(const pa_sink_input_info& stream, const std::string& ownProcess) {
    if (stream.corked != 0 || stream.client == PA_INVALID_INDEX) return false;
    const char* process = pa_proplist_gets(stream.proplist, PA_PROP_APPLICATION_PROCESS_ID);
    return process == nullptr || ownProcess != process;
}

void ListStream(pa_context* /*context*/, const pa_sink_input_info* stream, int end, void* listing) {
    auto& seen = *static_cast<Listing*>(listing);
    if (end != 0) {
        seen.done = true;
        seen.refused = end < 0;
    } else if (IsOfAnotherProgramAndPlays(*stream, seen.ownProcess)) {
        seen.otherPlays = true;
    }
}

/// One question to the server, on a loop of its own that never waits past the deadline.
class Question {
public:
    Question(Clock::time_point deadline, const OtherPlayback::LoopHook& hook) : _deadline(deadline) {
        if (_loop && hook) hook(_loop.get());
    }

    /// Nothing, with the reason in `failure`, when the server cannot be reached, fails the question or is too slow.
    std::optional<bool> Ask() {
        if (!_loop) return Fail("libpulse has no main loop");
        _context.reset(pa_context_new(pa_mainloop_get_api(_loop.get()), nullptr));
        if (!_context) return Fail("libpulse has no context");
        // A server started for the question would outlast the game, and take longer than the deadline to start.
        if (pa_context_connect(_context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return FailOfContext();

        while (pa_context_get_state(_context.get()) != PA_CONTEXT_READY) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(_context.get()))) return FailOfContext();
            if (std::optional<std::string> stopped = Wait("answer")) return Fail(std::move(*stopped));
        }
        Listing listing;
        const std::unique_ptr<pa_operation, CancelOperation> listed(
            pa_context_get_sink_input_info_list(_context.get(), ListStream, &listing));
        if (!listed) return FailOfContext();
        while (!listing.done) {
            if (pa_context_get_state(_context.get()) != PA_CONTEXT_READY) return FailOfContext();
            if (std::optional<std::string> stopped = Wait("list of streams")) return Fail(std::move(*stopped));
        }
        // What came before the error is not the whole list.
        if (listing.refused) return Fail("the sound server refused the list of streams: " + ContextError());
        return listing.otherPlays;
    }

    const std::string& failure() const { return _failure; }

private:
    /// Runs what is due on the loop, for as long as the deadline allows. The reason why not once the deadline has
    /// passed, or the loop has failed.
    std::optional<std::string> Wait(std::string_view awaited) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(_deadline - Clock::now());
        if (left.count() <= 0) {
            return fmt::format("no {} from the sound server in {} ms", awaited, OtherPlayback::kPatience.count());
        }
        if (pa_mainloop_prepare(_loop.get(), static_cast<int>(left.count())) < 0) {
            return "libpulse's loop failed to prepare its wait";
        }
        if (pa_mainloop_poll(_loop.get()) < 0) {
            return fmt::format("libpulse's loop failed to wait: {}", std::strerror(errno));
        }
        if (pa_mainloop_dispatch(_loop.get()) < 0) return "libpulse's loop failed to dispatch what came";
        return std::nullopt;
    }

    std::nullopt_t Fail(std::string reason) {
        _failure = std::move(reason);
        return std::nullopt;
    }
    std::string ContextError() const { return pa_strerror(pa_context_errno(_context.get())); }
    std::nullopt_t FailOfContext() { return Fail(ContextError()); }

    Clock::time_point _deadline;
    std::string _failure;
    std::unique_ptr<pa_mainloop, FreeLoop> _loop{pa_mainloop_new()};
    std::unique_ptr<pa_context, EndContext> _context;  ///< After the loop, so that it goes first.
};

}

bool OtherPlayback::IsOtherAudioPlaying() {
    Question question(Clock::now() + kPatience, _loopHook);
    if (const std::optional<bool> answer = question.Ask()) return *answer;
    _warnings.Warning("[OtherPlayback] Cannot tell whether another program plays sound, so the music plays: " +
                      question.failure());
    return false;
}

}
