#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace Pelmo::Bench {

/// Milliseconds from some fixed moment. Processor time leaves out waiting for a core, so it holds on a busy machine.
double WallTime();
double ThreadTime();
double ProcessTime();

/// The most memory that this process has held, in MB.
double PeakMemory();

/// Runs `work` in a copy of this process, which has to be without threads. Throws when it fails.
std::vector<std::byte> RunApart(const std::function<std::vector<std::byte>()>& work);

/// The same for work that answers a list of plain records. Each measurement so starts cold, and with its own memory.
template <class Work>
auto Apart(const Work& work) {
    using List = decltype(work());
    const std::vector<std::byte> bytes = RunApart([&] {
        const List list = work();
        const auto written = std::as_bytes(std::span(list));
        return std::vector(written.begin(), written.end());
    });
    List list(bytes.size() / sizeof(typename List::value_type));
    std::ranges::copy(bytes, std::as_writable_bytes(std::span(list)).begin());
    return list;
}

}
