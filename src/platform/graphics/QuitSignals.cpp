#include "platform/graphics/QuitSignals.h"

#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace zelto::QuitSignals {
namespace {

std::atomic<bool> raised = false;
/// The first signal, by which the watch ends a quit that it cuts short.
std::atomic<int> firstSignal = 0;
/// Posted by the handler, which may do little else; the watch waits for it on a thread of its own.
sem_t signalled;

void OnSignal(int signal) {
    if (raised.exchange(true)) return;
    firstSignal = signal;
    sem_post(&signalled);
}

void Watch(std::chrono::milliseconds bound) {
    while (sem_wait(&signalled) != 0) {
    }
    std::this_thread::sleep_for(bound);
    constexpr char kLine[] = "zelto: the quit took too long, and was cut short\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
    // As a shell reports a process that the signal ended: the quit did not finish, so whatever it was still saving
    // may be missing.
    _exit(128 + firstSignal);
}

}  // namespace

void Install(std::chrono::milliseconds bound) {
    sem_init(&signalled, 0, 0);
    // Started before the handlers, so that no signal finds the watch missing; it holds nothing that a quit ends.
    std::thread(Watch, bound).detach();
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

bool IsRaised() {
    return raised;
}

}  // namespace zelto::QuitSignals
