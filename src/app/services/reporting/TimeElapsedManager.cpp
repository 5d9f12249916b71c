/*
 * Keeps a list of named start times and turns them into durations on request. A stopwatch stays in
 * the list after it is stopped and leaves it when a read destroys it, so its name stays taken
 * until then.
 */
#include "app/services/reporting/TimeElapsedManager.h"

#include "platform/core/Clock.h"
#include "platform/core/Services.h"

namespace zelto {
namespace {

double Now() {
    return Service<Clock>().Seconds();
}

}  // namespace

TimeSpan TimeElapsedManager::Watcher::Elapsed() const {
    // Started at 10 and stopped at 14.5 it gives 4.5 seconds; while still running it is measured
    // up to now.
    return TimeSpan::FromSeconds(stoppedAt.value_or(Now()) - startedAt);
}

std::vector<TimeElapsedManager::Watcher>::iterator TimeElapsedManager::Find(const std::string& name) {
    return std::ranges::find(watchers, name, &Watcher::name);
}

void TimeElapsedManager::StartWatcher(const std::string& name) {
    if (Find(name) != watchers.end()) throw std::logic_error("watcher with name " + name + " already started");
    watchers.push_back({name, Now()});
}

void TimeElapsedManager::RestartWatcher(const std::string& name) {
    // Called for its erasing alone: with the old entry left in, StartWatcher would throw.
    ReadWatcher(name, true);
    StartWatcher(name);
}

void TimeElapsedManager::StopWatcher(const std::string& name) {
    const auto watcher = Find(name);
    // A second stop keeps the first stop time.
    if (watcher != watchers.end() && !watcher->stoppedAt) watcher->stoppedAt = Now();
}

TimeSpan TimeElapsedManager::ReadWatcher(const std::string& name, bool stopAndDestroy) {
    const auto watcher = Find(name);
    if (watcher == watchers.end()) return {};
    // Taken before the erase, which invalidates the iterator.
    const TimeSpan elapsed = watcher->Elapsed();
    if (stopAndDestroy) watchers.erase(watcher);
    return elapsed;
}

std::vector<std::pair<std::string, TimeSpan>> TimeElapsedManager::ReadAllAndStop() {
    std::vector<std::pair<std::string, TimeSpan>> readings;
    for (const Watcher& watcher : std::exchange(watchers, {})) readings.emplace_back(watcher.name, watcher.Elapsed());
    return readings;
}

}  // namespace zelto
