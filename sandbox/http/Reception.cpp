/*
 * Gathers requests from many connections on one thread and hands each on only when it is whole.
 * Take queues a connection and wakes Run through a pipe; Run polls them all, Read appends what has
 * come, and Judge decides from the bytes so far whether to wait, refuse or pass them to
 * `complete`. A connection has one owner at a time: the queue, then Run, then the receiver of
 * `complete`. The mutex guards `taken` and `stopping`; the arrivals belong to Run alone.
 */
#include "sandbox/http/Reception.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace sandbox {
namespace {

constexpr size_t kLargestHead = 64 << 10;
/// Connections waiting for their requests beyond this are turned away at once.
constexpr size_t kMostWaiting = 4096;
constexpr size_t kReadSize = 64 << 10;
constexpr std::string_view kLineEnd = "\r\n", kHeadEnd = "\r\n\r\n";

enum class Verdict { Incomplete, Complete, Malformed, HeadTooLarge, BodyTooLarge };

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// The value of each header line of `head` called `name`.
std::vector<std::string_view> HeaderValues(std::string_view head, std::string_view name) {
    std::vector<std::string_view> values;
    // Starting at the first line end passes over the request line. The values are views into
    // `head`, not copies.
    for (size_t start = head.find(kLineEnd); start != std::string_view::npos;) {
        start += kLineEnd.size();
        const size_t end = head.find(kLineEnd, start);
        const std::string_view line = head.substr(start, end - start);
        if (const size_t colon = line.find(':');
            colon != std::string_view::npos && SameLetters(line.substr(0, colon), name))
            values.push_back(Trimmed(line.substr(colon + 1)));
        start = end;
    }
    return values;
}

/// Whether each field line of `head` is a name, a colon and a value. A name is a token, so that whitespace before the
/// colon, or a line folded onto the one before, is refused rather than read in one of two ways.
bool FieldsAreWellFormed(std::string_view head) {
    constexpr std::string_view kTokenMarks = "!#$%&'*+-.^_`|~";
    const auto isTokenCharacter = [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || kTokenMarks.find(c) != std::string_view::npos;
    };
    for (size_t start = head.find(kLineEnd); start != std::string_view::npos;) {
        start += kLineEnd.size();
        const size_t end = head.find(kLineEnd, start);
        if (end == std::string_view::npos) break;
        const std::string_view line = head.substr(start, end - start);
        const size_t colon = line.find(':');
        if (colon == 0 || colon == std::string_view::npos ||
            !std::ranges::all_of(line.substr(0, colon), isTokenCharacter))
            return false;
        start = end;
    }
    return true;
}

/// The length that the "Content-Length" lines agree on, 0 without one; nothing when one is no number or two differ,
/// since the end of the request would then be a guess.
std::optional<size_t> ContentLength(std::string_view head) {
    std::optional<size_t> agreed;
    for (const std::string_view line : HeaderValues(head, "Content-Length")) {
        // One line may hold a list: "5, 5" agrees on 5, while "5, 6" gives nothing. The `<=` lets
        // an empty line, or the empty last item of "5,", be seen and refused.
        for (size_t start = 0; start <= line.size();) {
            const size_t comma = std::min(line.find(',', start), line.size());
            const std::string_view text = Trimmed(line.substr(start, comma - start));
            size_t length = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
            // The number must fill the whole item, so "5x", "-5" and a value too large for size_t
            // are refused.
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
            if (agreed && *agreed != length) return std::nullopt;
            agreed = length;
            start = comma + 1;
        }
    }
    return agreed.value_or(0);
}

/// Whether a chunked body that begins at `at` has ended, and where.
std::optional<size_t> ChunkedEnd(std::string_view bytes, size_t at, Verdict& verdict) {
    // Walks from one size line to the next. An empty result with `verdict` unchanged means that
    // more bytes are needed. For "3\r\nabc\r\n0\r\n\r\n" from 0, `at` goes to 3 and then to 8; the
    // size there is 0, and the empty line at 11 gives the end, 13.
    for (;;) {
        const size_t lineEnd = bytes.find(kLineEnd, at);
        if (lineEnd == std::string_view::npos) return std::nullopt;
        size_t size = 0;
        const char* digits = bytes.data() + at;
        if (std::from_chars(digits, bytes.data() + lineEnd, size, 16).ptr == digits) {
            verdict = Verdict::Malformed;
            return std::nullopt;
        }
        at = lineEnd + kLineEnd.size();
        if (size == 0) {  // Trailers, if any, and an empty line.
            if (bytes.substr(at, kLineEnd.size()) == kLineEnd) return at + kLineEnd.size();
            const size_t end = bytes.find(kHeadEnd, at - kLineEnd.size());
            return end == std::string_view::npos ? std::nullopt : std::optional(end + kHeadEnd.size());
        }
        // Such a chunk cannot have come whole, and the check keeps a huge size from overflowing
        // the sum below.
        if (size > bytes.size()) return std::nullopt;
        at += size + kLineEnd.size();
        if (at > bytes.size()) return std::nullopt;
    }
}

/// Whether `bytes` hold a whole request; `size` is then its length.
Verdict Judge(std::string_view bytes, size_t largestBody, size_t& size) {
    const size_t headEnd = bytes.find(kHeadEnd);
    if (headEnd == std::string_view::npos)
        return bytes.size() > kLargestHead ? Verdict::HeadTooLarge : Verdict::Incomplete;
    if (headEnd > kLargestHead) return Verdict::HeadTooLarge;
    // Keeps the line end of the last field, because FieldsAreWellFormed stops at a line without
    // one and would leave that field unchecked.
    const std::string_view head = bytes.substr(0, headEnd + kLineEnd.size());
    const size_t bodyStart = headEnd + kHeadEnd.size();
    if (!FieldsAreWellFormed(head)) return Verdict::Malformed;

    const auto encodings = HeaderValues(head, "Transfer-Encoding");
    if (!encodings.empty()) {
        // The last value must be plain "chunked"; "gzip, chunked" on one line is refused too.
        if (!SameLetters(encodings.back(), "chunked")) return Verdict::Malformed;
        Verdict verdict = Verdict::Incomplete;
        const auto end = ChunkedEnd(bytes, bodyStart, verdict);
        if (end) size = *end;
        // The limit counts bytes as received, chunk size lines included, and applies before the
        // end of the body is known.
        if (verdict == Verdict::Incomplete && bytes.size() - bodyStart > largestBody) return Verdict::BodyTooLarge;
        return end ? Verdict::Complete : verdict;
    }
    const auto length = ContentLength(head);
    if (!length) return Verdict::Malformed;
    if (*length > largestBody) return Verdict::BodyTooLarge;
    size = bodyStart + *length;
    return bytes.size() >= size ? Verdict::Complete : Verdict::Incomplete;
}

/// The request as the worker reads it: the reception has said "100 Continue" where the client asked for it.
std::string WithoutExpect(std::string bytes) {
    const size_t headEnd = bytes.find(kHeadEnd);
    for (size_t start = bytes.find(kLineEnd); start < headEnd;) {
        const size_t end = bytes.find(kLineEnd, start + kLineEnd.size());
        const std::string_view line = std::string_view(bytes).substr(start + kLineEnd.size(), 7);
        if (SameLetters(line, "Expect:")) {
            // Removes the line end before the field and leaves the one after it: "A\r\nExpect:
            // x\r\nB" becomes "A\r\nB", and the empty line stays even if this was the last field.
            bytes.erase(start, end - start);
            return bytes;
        }
        start = end;
    }
    return bytes;
}

// Tries once without waiting, since Run's single thread must not block on one client. The
// connection is closed whether or not the reply went out, so the caller has to forget it.
void Refuse(int connection, std::string_view status) {
    const std::string reply = "HTTP/1.1 " + std::string(status) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    (void)::send(connection, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    ::shutdown(connection, SHUT_RDWR);
    ::close(connection);
}

}  // namespace

struct Reception::Arrival {
    int connection;
    // Set once and not moved by later bytes, so a client that sends slowly gains no time.
    Clock::time_point due;
    std::string bytes;
    bool continued = false;  ///< "100 Continue" has been sent.
};

Reception::Reception(std::chrono::milliseconds deadline, size_t largestBody, Complete complete)
    : deadline(deadline), largestBody(largestBody), complete(std::move(complete)) {
    // Neither end blocks: Take must not stall on a full pipe, and Run reads until nothing is left.
    // The pipe has to exist before the thread starts.
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
    thread = std::thread([this] { Run(); });
}

// `complete` may still be called until the join returns, so what it uses must live until then;
// Listener::Finish ends the reception before its workers. After the join, `taken` holds only
// connections that Run never took over, as Run closes its own.
Reception::~Reception() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    (void)::write(wake[1], "x", 1);
    thread.join();
    for (const int connection : taken) ::close(connection);
    ::close(wake[0]);
    ::close(wake[1]);
}

// The reception now owns the connection. It is queued before the wake-up, so that Run finds it; a
// byte that a full pipe rejects is not missed, as that pipe wakes Run anyway.
void Reception::Take(int connection) {
    {
        const std::lock_guard lock(mutex);
        taken.push_back(connection);
    }
    (void)::write(wake[1], "x", 1);
}

void Reception::Run() {
    std::vector<Arrival> arrivals;
    std::vector<pollfd> watched;
    for (;;) {
        {
            const std::lock_guard lock(mutex);
            if (stopping) break;
            for (const int connection : std::exchange(taken, {})) {
                if (arrivals.size() >= kMostWaiting) {
                    Refuse(connection, "503 Service Unavailable");
                } else {
                    arrivals.push_back({connection, Clock::now() + deadline});
                }
            }
        }
        // The pipe has index 0, so the arrival at `index` is watched at `index + 1`; `arrivals`
        // must keep its order until the loop below has read them.
        watched.assign(1, {.fd = wake[0], .events = POLLIN});
        Clock::time_point soonest = Clock::now() + deadline;
        for (const Arrival& arrival : arrivals) {
            watched.push_back({.fd = arrival.connection, .events = POLLIN});
            soonest = std::min(soonest, arrival.due);
        }
        // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning with 0. A negative wait
        // is raised to 0, since poll would take it as no limit.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
        ::poll(watched.data(), watched.size(), static_cast<int>(std::max<long long>(wait.count(), 0)));

        if (watched[0].revents != 0) {
            char drained[64];
            while (::read(wake[0], drained, sizeof drained) > 0) {
            }
        }
        const Clock::time_point now = Clock::now();
        std::vector<Arrival> waiting;
        for (size_t index = 0; index < arrivals.size(); ++index) {
            Arrival& arrival = arrivals[index];
            // Reading comes before the deadline check, so a request completed in the round of its
            // deadline is still taken. True means that the connection is already closed or handed
            // on, so it is dropped here without closing.
            if (watched[index + 1].revents != 0 && Read(arrival)) continue;
            if (now >= arrival.due) {
                Refuse(arrival.connection, "408 Request Timeout");
                continue;
            }
            waiting.push_back(std::move(arrival));
        }
        arrivals = std::move(waiting);
    }
    for (const Arrival& arrival : arrivals) ::close(arrival.connection);
}

bool Reception::Read(Arrival& arrival) {
    const size_t before = arrival.bytes.size();
    // Reads at most once a round, so that a large body does not hold up the others; poll reports
    // the rest next time. The buffer grows for the read and is then cut back to what came.
    arrival.bytes.resize(before + kReadSize);
    const ssize_t got = ::recv(arrival.connection, arrival.bytes.data() + before, kReadSize, MSG_DONTWAIT);
    arrival.bytes.resize(before + std::max<ssize_t>(got, 0));
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        ::close(arrival.connection);  // The client has gone.
        return true;
    }

    size_t size = 0;
    switch (Judge(arrival.bytes, largestBody, size)) {
        case Verdict::Incomplete:
            if (!arrival.continued && arrival.bytes.find(kHeadEnd) != std::string::npos) {
                const auto expect = HeaderValues(arrival.bytes.substr(0, arrival.bytes.find(kHeadEnd) + 2), "Expect");
                if (!expect.empty() && SameLetters(expect.front(), "100-continue")) {
                    constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                    (void)::send(arrival.connection, kContinue.data(), kContinue.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
                    arrival.continued = true;
                }
            }
            return false;
        case Verdict::Complete:
            arrival.bytes.resize(size);  // Anything after it would be a second request, which is not taken.
            // From here the connection belongs to `complete`, and Run must neither use nor close
            // it.
            complete(arrival.connection, WithoutExpect(std::move(arrival.bytes)));
            return true;
        case Verdict::Malformed: Refuse(arrival.connection, "400 Bad Request"); return true;
        case Verdict::HeadTooLarge: Refuse(arrival.connection, "431 Request Header Fields Too Large"); return true;
        case Verdict::BodyTooLarge: Refuse(arrival.connection, "413 Payload Too Large"); return true;
    }
    return true;
}

}  // namespace sandbox
