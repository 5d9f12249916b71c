#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Job.h"

namespace zelto {

/// Holds every suspended routine and task, and resumes them in the order they began to wait.
class Scheduler {
public:
    ~Scheduler() { DropAll(); }

    void Add(std::shared_ptr<Job> job);

    /// Resumes the jobs that are due at `phase`: `PhysicsStep`, `EndOfFrame`, or `NextFrame` for all other waits.
    /// A job that waits again is not looked at before the next call.
    void ResumeDue(Wait::Kind phase);

    /// Destroys the coroutines that were stopped or whose owner is gone.
    void DropOrphans();
    void DropAll();

private:
    struct Entry {
        /// False once the job has left the wait that this entry was made for.
        bool IsCurrent() const { return job->frame && job->turn == turn; }

        std::shared_ptr<Job> job;
        std::uint64_t turn;
    };

    void ForgetPastEntries();

    std::vector<Entry> entries;
};

}  // namespace zelto
