#include "drive/route/Snapshot.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace Drive {
namespace {

/// Seconds after which one piece of work counts as hung.
constexpr unsigned kWorkTimeLimit = 120;

using SocketPair = std::array<int, 2>;

SocketPair MakeSocketPair() {
    SocketPair ends{};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot connect to a snapshot");
    return ends;
}

/// A request travels with the socket on which the new copy is to answer.
class Envelope {
public:
    explicit Envelope(std::span<std::byte> bytes) : _part{bytes.data(), bytes.size()} {
        _message.msg_iov = &_part;
        _message.msg_iovlen = 1;
        _message.msg_control = _control.data();
        _message.msg_controllen = _control.size();
    }

    bool Send(int socket, int enclosed) {
        cmsghdr* header = CMSG_FIRSTHDR(&_message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof enclosed);
        std::memcpy(CMSG_DATA(header), &enclosed, sizeof enclosed);
        return sendmsg(socket, &_message, MSG_NOSIGNAL) > 0;
    }

    /// The enclosed socket, or -1 once the other end is closed.
    int Receive(int socket) {
        int enclosed = -1;
        if (TEMP_FAILURE_RETRY(recvmsg(socket, &_message, 0)) <= 0) return enclosed;
        if (const cmsghdr* header = CMSG_FIRSTHDR(&_message))
            std::memcpy(&enclosed, CMSG_DATA(header), sizeof enclosed);
        return enclosed;
    }

private:
    iovec _part;
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int))> _control{};
    msghdr _message{};
};

/// What a copy would save or log is only a rehearsal, and must not reach the files of the real run.
void CutOffFromFiles() {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit nothing{0, 0};
    setrlimit(RLIMIT_FSIZE, &nothing);
}

/// The life of a copy. It never returns, because the stack above it belongs to the real run.
[[noreturn]] void Serve(int socket, const ProcessCopy::Work& work, size_t requestSize, size_t replySize) noexcept {
    CutOffFromFiles();
    std::signal(SIGCHLD, SIG_IGN);
    const Engine::Log::Redirect silence([](Engine::Log::Level, std::string_view) {});
    std::vector<std::byte> request(requestSize);
    std::vector<std::byte> reply(replySize);

    for (int branch = 0; (branch = Envelope(request).Receive(socket)) >= 0;) {
        if (fork() != 0) {
            close(branch);
            continue;
        }
        close(std::exchange(socket, branch));
        alarm(kWorkTimeLimit);
        work(request, reply);
        alarm(0);
        send(socket, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
    // Staying until its own branches have ended leaves no orphan for others to collect.
    while (wait(nullptr) > 0 || errno == EINTR) {
    }
    _exit(0);
}

}

ProcessCopy::ProcessCopy(const Work& work, size_t requestSize, size_t replySize) {
    const auto [ours, theirs] = MakeSocketPair();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ours);
        // Forking twice spares the real run the duty of collecting the copy.
        if (fork() == 0) Serve(theirs, work, requestSize, replySize);
        _exit(0);
    }
    close(theirs);
    if (child > 0) TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0));
    _socket = ours;
}

ProcessCopy::~ProcessCopy() {
    if (_socket >= 0) close(_socket);
}

ProcessCopy ProcessCopy::Branch(std::span<const std::byte> request, std::span<std::byte> reply) const {
    const auto [ours, theirs] = MakeSocketPair();
    ProcessCopy branch(ours);
    std::vector<std::byte> bytes(request.begin(), request.end());
    const bool sent = Envelope(bytes).Send(_socket, theirs);
    close(theirs);
    if (!sent || TEMP_FAILURE_RETRY(recv(ours, reply.data(), reply.size(), 0)) != std::ssize(reply))
        throw Engine::Error("The game crashed or hung in a rehearsal");
    return branch;
}

}
