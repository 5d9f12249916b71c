/*
 * Runs a local server in the foreground until a signal ends it. The command line fills the
 * options, the server is built from them, and the main thread then only waits. Codes handed to
 * `ShowSms` appear on the same output as the address. A standard exception on the way is printed
 * to stderr and gives exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "sandbox/Sandbox.h"

namespace {

void Say(const std::string& text) {
    fmt::print("{}\n", text);
    // Output to a pipe or file is buffered in blocks, so an unflushed line could stay unseen while
    // `main` waits.
    std::fflush(stdout);
}

void ShowSms(const std::string& phone, const std::string& code) {
    const std::string text = fmt::format("SMS to {}: your Zelto code is {}", phone, code);
    // Pads an empty string with dashes to the text's length plus 4, for the two spaces on either
    // side: 40 characters give 44 dashes.
    Say(fmt::format("\n+{0:-<{1}}+\n|  {2}  |\n+{0:-<{1}}+\n", "", text.size() + 4, text));
}

/// Keeps the signals that end the program for `sigwait`. Threads started afterwards inherit this.
sigset_t BlockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    sandbox::Options options{.dataDir = "zelto-sandbox-data", .onSms = ShowSms};
    CLI::App commandLine("A local server that answers for Zelto's remote services.");
    commandLine.add_option("--port", options.port, "Port on 127.0.0.1; 0 picks a free one")
        ->check(CLI::Range(0, 65535));
    commandLine.add_option("--data-dir", options.dataDir, "Folder for the database and settings.json")
        ->capture_default_str();
    int latency = 0;
    commandLine.add_option("--latency", latency, "Milliseconds that every request is held before its answer")
        ->check(CLI::Range(0, 10000));
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // Has to precede the server: a thread with these signals unblocked could receive one,
        // which would end the process without running destructors.
        const sigset_t endingSignals = BlockEndingSignals();
        sandbox::Sandbox server(options);
        server.SetLatency(std::chrono::milliseconds(latency));
        Say(fmt::format("The sandbox is listening on {}; the app's settings are in {}.", server.Url(),
                        (options.dataDir / "settings.json").string()));
        Say("Sign in with any phone number: its code will appear here.");
        int signal = 0;
        sigwait(&endingSignals, &signal);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelto-sandbox: {}\n", error.what());
        return 1;
    }
}
