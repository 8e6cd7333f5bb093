#include "support/ScriptedSoundServer.h"

#include <pulse/pulseaudio.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

namespace Pelmo::Tests {
namespace {

// The server's protocol, which libpulse then speaks too, and the few requests that the question makes.
constexpr std::uint32_t kVersion = 35;
constexpr std::uint32_t kError = 0, kReply = 2, kAuth = 8, kSetClientName = 9, kListStreams = 30;
constexpr std::uint32_t kClient = 7;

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

/// As the server describes a stream at this version.
Fields PlayingStream() {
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

bool ReceiveAll(int connection, std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t received = recv(connection, bytes.data() + done, bytes.size() - done, 0);
        if (received <= 0 && !(received < 0 && errno == EINTR)) return false;
        done += std::max<ssize_t>(received, 0);
    }
    return true;
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// Whether all went: a client that has gone raises no signal.
bool Send(int connection, const std::string& bytes) {
    return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

}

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

ScriptedSoundServer::ScriptedSoundServer(Answer answer)
    : _answer(answer), _listener(ListeningSocket(socket())), _thread([this] { Serve(); }) {}

ScriptedSoundServer::~ScriptedSoundServer() {
    shutdown(_listener, SHUT_RDWR);  // Wakes the thread's wait for the next client.
    _thread.join();
    close(_listener);
}

void ScriptedSoundServer::Serve() {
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

bool ScriptedSoundServer::Respond(int connection, Request request) {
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

std::optional<ScriptedSoundServer::Request> ScriptedSoundServer::Receive(int connection) {
    constexpr std::size_t kDescriptor = 20, kCommandAndTag = 10;
    std::string descriptor(kDescriptor, '\0');
    if (!ReceiveAll(connection, descriptor)) return std::nullopt;
    std::string body(BigEndian(descriptor, 0), '\0');
    if (!ReceiveAll(connection, body) || body.size() < kCommandAndTag) return std::nullopt;
    return Request{.command = BigEndian(body, 1), .tag = BigEndian(body, 6)};  // each after its type letter
}

}
