#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

/// Names a scheduled job. A default one names a job that is already done.
class JobHandle {
public:
    JobHandle() = default;

    /// Returns once the job and all it depends on have run; the calling thread helps meanwhile.
    void Complete() const;

private:
    friend class JobPool;
    explicit JobHandle(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

/// Work on the world's worker threads, scheduled and completed by the main thread. A job touches only plain data that
/// nobody else uses until it is completed, so the result does not depend on the number of workers.
/// Scheduling allocates nothing if the function captures no more than two pointers.
namespace Jobs {

JobHandle Schedule(std::function<void()> job, JobHandle after = {});
/// Calls `job(begin, end)` for consecutive ranges of at most `batchSize` that cover [0, count).
JobHandle ParallelFor(int count, int batchSize, std::function<void(int, int)> job, JobHandle after = {});

}

}
