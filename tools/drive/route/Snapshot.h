#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>

namespace Drive {

/// A frozen copy of this whole process, game and all, kept as a sleeping child. Branching copies it again and lets
/// the copy do one piece of work, so any number of futures can be tried from one moment at the price of a fork.
///
/// A copy has only the calling thread, cannot write to files, logs nothing, and ends when its handle goes.
class ProcessCopy {
public:
    using Work = std::function<void(std::span<const std::byte> request, std::span<std::byte> reply)>;

    ProcessCopy(const Work& work, size_t requestSize, size_t replySize);
    ~ProcessCopy();
    ProcessCopy(ProcessCopy&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
    ProcessCopy& operator=(ProcessCopy&& other) noexcept {
        std::swap(_socket, other._socket);
        return *this;
    }

    /// The copy as it is after the work. Throws when the work crashed or hung.
    ProcessCopy Branch(std::span<const std::byte> request, std::span<std::byte> reply) const;

private:
    explicit ProcessCopy(int socket) : _socket(socket) {}

    int _socket = -1;
};

/// A `ProcessCopy` that takes and answers plain records.
template <class Request, class Reply>
class Snapshot {
    static_assert(std::is_trivially_destructible_v<Request> && std::is_trivially_destructible_v<Reply>,
                  "They travel as bytes, so they can own nothing");

public:
    explicit Snapshot(const std::function<Reply(const Request&)>& work)
        : _copy(
              [&work](std::span<const std::byte> requestBytes, std::span<std::byte> replyBytes) {
                  Request request;
                  std::ranges::copy(requestBytes, std::as_writable_bytes(std::span(&request, 1)).begin());
                  const Reply reply = work(request);
                  std::ranges::copy(std::as_bytes(std::span(&reply, 1)), replyBytes.begin());
              },
              sizeof(Request), sizeof(Reply)) {}

    Snapshot Branch(const Request& request, Reply& reply) const {
        return Snapshot(
            _copy.Branch(std::as_bytes(std::span(&request, 1)), std::as_writable_bytes(std::span(&reply, 1))));
    }

private:
    explicit Snapshot(ProcessCopy copy) : _copy(std::move(copy)) {}

    ProcessCopy _copy;
};

}
