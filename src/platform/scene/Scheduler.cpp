/*
 * Keeps one entry per wait, stamped with the job's turn; an entry whose job has moved on no longer
 * resumes it and is erased after the walk.
 */
#include "platform/scene/Scheduler.h"

namespace zelto {

void Scheduler::Add(std::shared_ptr<Job> job) {
    const std::uint64_t turn = job->turn;
    entries.push_back({std::move(job), turn});
}

void Scheduler::ResumeDue(Wait::Kind phase) {
    for (std::size_t index = 0, count = entries.size(); index < count; ++index) {
        if (!entries[index].IsCurrent()) continue;
        // Refers to the job, not the entry, since resuming may add entries and move the vector's
        // storage.
        Job& job = *entries[index].job;
        if (!job.IsOver() && !job.owner.HasEnded() && job.IsDue(phase)) job.Resume();
    }
    ForgetPastEntries();
}

void Scheduler::DropOrphans() {
    // The size is read anew each time, as ending a coroutine may add entries.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        Job& job = *entries[index].job;
        if (job.owner.HasEnded()) job.Stop();
        if (job.IsOver()) job.DestroyFrame();
    }
    ForgetPastEntries();
}

void Scheduler::DropAll() {
    for (std::size_t index = 0; index < entries.size(); ++index) entries[index].job->Stop();
    DropOrphans();
}

void Scheduler::ForgetPastEntries() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.IsCurrent(); });
}

}  // namespace zelto
