#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/core/Trace.h"
#include "platform/net/HttpExchange.h"
#include "platform/scene/FramePhases.h"

namespace zelto {
namespace {

/// Beside one another: a start-up asks some forty things at once, and in the sandbox every service shares one host.
constexpr long kConnectionsPerHost = 64;
/// The bound on a whole exchange, in its time-outs: a reply that keeps coming a byte at a time ends by then, so that
/// a stalled server holds nobody for longer.
constexpr double kWholeExchangeTimeouts = 2;
/// Past that bound, a download goes on while it shows progress: its reply has declared the length of its body, and
/// over each time-out since the last check it has received at least this many bytes a second.
constexpr double kLeastDownloadRate = 2048;

/// A frame waits this long for the answers to new requests and reads on while data comes, so that neither a quick
/// answer nor a download waits for the next frame.
constexpr auto kReadingTimePerPoll = std::chrono::milliseconds(2);

CURLM* NewPool() {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* pool = curl_multi_init();
    curl_multi_setopt(pool, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    return pool;
}

constexpr std::string_view MethodName(HttpMethod method) {
    constexpr std::string_view kNames[] = {"GET", "POST", "PUT", "PATCH", "DELETE"};
    return kNames[static_cast<int>(method)];
}

/// Which later request may take the answer of one sent ahead.
std::string AheadKey(const HttpRequest& request) {
    std::string key = request.url;
    for (const auto& [name, value] : request.headers) key += "\n" + name + ": " + value;
    return key;
}

/// What the trace shows of a request: its method and its address without the query.
std::string Described(const HttpRequest& request) {
    const std::string_view url = request.url;
    return std::string(MethodName(request.method)) + " " + std::string(url.substr(0, url.find('?')));
}

double DefaultTimeout() {
    return Service<Settings>().Number("requestTimeout", HttpRequest::kDefaultTimeout);
}

}  // namespace

struct HttpClient::State {
    struct Call {
        Call(CURLM* pool, HttpRequest request, Callback completed)
            : timeout(request.timeout.value_or(DefaultTimeout())),
              deadline(Service<Clock>().Seconds() + timeout),
              checkedAt(Service<Clock>().Seconds()),
              bound(checkedAt + kWholeExchangeTimeouts * timeout),
              described(Service<Trace>().IsOn() ? Described(request) : std::string()),
              completed(std::move(completed)),
              exchange(pool, std::move(request)) {}

        /// Ends the exchange once it has gone on too long, and answers whether it has ended.
        bool CheckTime(double now) {
            if (exchange.HasEnded()) return true;
            if (exchange.Received() != received) {
                received = exchange.Received();
                deadline = now + timeout;
            }
            if (now >= deadline) {
                exchange.Fail(fmt::format("nothing came for {} s", timeout));
            } else if (now >= bound && IsDownloading(now)) {
                checkedAt = now;
                receivedWhenChecked = received;
                bound = now + timeout;
            } else if (now >= bound) {
                exchange.Fail(fmt::format("not done within {} s", now - sentAt));
            }
            return exchange.HasEnded();
        }

        bool IsDownloading(double now) const {
            return exchange.DeclaredLength() > 0 &&
                   static_cast<double>(received - receivedWhenChecked) >= kLeastDownloadRate * (now - checkedAt);
        }

        /// Seconds without receiving anything.
        double timeout;
        /// When the idle time-out ends it.
        double deadline;
        double sentAt = Service<Clock>().Seconds();
        /// Since when its progress is measured, and when it ends unless it shows some.
        double checkedAt;
        double bound;
        /// Bytes received when the deadline was last set, and at the last check of its progress.
        std::size_t received = 0;
        std::size_t receivedWhenChecked = 0;
        /// Kept only while the trace is on.
        std::string described;
        /// Sent since the last poll, so that a quick answer may still come in this frame.
        bool fresh = true;
        Callback completed;
        /// Of a call sent ahead whose answer no later request has taken yet; then empty. Such a call has no
        /// completion until one takes it.
        std::string aheadKey;
        /// The requests that may take its answer, one for each `SendAhead`.
        int takes = 0;
        /// Of the work ahead that waits for a copy of the answer.
        std::vector<Callback> peekers;
        HttpExchange exchange;
    };

    /// An answer of a call sent ahead, come before any request took it.
    struct Kept {
        HttpResponse response;
        double until;
        int takes = 1;
    };
    /// An answer taken from `kept`, for the next poll.
    struct Taken {
        std::optional<HttpResponse> response;
        Callback completed;
    };

    /// Gives `completed` the answer of an identical call sent ahead, and answers whether there was one.
    bool TakeAhead(const HttpRequest& request, Callback& completed, RequestId id) {
        if (request.method != HttpMethod::Get || (ahead.empty() && kept.empty())) return false;
        const std::string key = AheadKey(request);
        if (const auto sent = ahead.find(key); sent != ahead.end()) {
            Call& call = calls.at(sent->second);
            if (call.completed) {  // Taken already: its copy goes to this one.
                call.peekers.push_back(std::move(completed));
            } else {
                call.completed = std::move(completed);
            }
            if (--call.takes == 0) {
                call.aheadKey.clear();
                ahead.erase(sent);
            }
            return true;
        }
        const auto answer = kept.find(key);
        if (answer == kept.end() || answer->second.until < Service<Clock>().Seconds()) return false;
        const bool isLast = --answer->second.takes == 0;
        taken.emplace(
            id, Taken{isLast ? std::move(answer->second.response) : answer->second.response, std::move(completed)});
        if (isLast) kept.erase(answer);
        return true;
    }

    /// Runs the callbacks of an ended call, and keeps its answer for the takes of a call sent ahead that are left.
    void Finish(Call& call) {
        std::optional<HttpResponse> response = call.exchange.TakeResponse();
        for (const Callback& peek : call.peekers) Contain([&] { peek(response); });
        if (!call.aheadKey.empty()) {
            ahead.erase(call.aheadKey);
            // A failure is not kept: the step that comes later asks afresh.
            const double until = Service<Clock>().Seconds() + kAheadSeconds;
            if (response && response->IsSuccess())
                kept.insert_or_assign(call.aheadKey, Kept{*response, until, call.takes});
        }
        if (call.completed) Contain([&] { call.completed(std::move(response)); });
    }

    void Advance() {
        int count = 0;
        curl_multi_perform(pool.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(pool.get(), &count)) {
            HttpExchange::OnTransferDone(message->easy_handle, message->data.result);
        }
    }

    /// Answers whether a connection became ready within the time.
    bool AwaitActivity(std::chrono::milliseconds time) {
        int ready = 0;
        curl_multi_poll(pool.get(), nullptr, 0, static_cast<int>(time.count()), &ready);
        return ready > 0;
    }

    bool IsAnyFreshCallUnanswered() const {
        return std::any_of(calls.begin(), calls.end(),
                           [](const auto& call) { return call.second.fresh && !call.second.exchange.HasEnded(); });
    }

    bool HaveAllEnded() const {
        return std::all_of(calls.begin(), calls.end(),
                           [](const auto& call) { return call.second.exchange.HasEnded(); });
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> pool{NewPool(), curl_multi_cleanup};
    std::map<RequestId, Call> calls;
    /// Calls sent ahead, by `AheadKey`, and the answers that came for them.
    std::map<std::string, RequestId> ahead;
    std::map<std::string, Kept> kept;
    std::map<RequestId, Taken> taken;
    RequestId lastId = 0;
};

HttpClient::HttpClient() : state(std::make_unique<State>()) {
    Service<FramePhases>().replies.Subscribe(this, &HttpClient::Poll);
}

HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback completed) {
    if (state->TakeAhead(request, completed, state->lastId + 1)) return ++state->lastId;
    const auto [call, added] =
        state->calls.try_emplace(++state->lastId, state->pool.get(), std::move(request), std::move(completed));
    Service<Trace>().Mark(Trace::Step::Sent, call->second.described);
    // Under way at once, rather than from the next frame's poll: a chain of requests would lose a frame at each link.
    state->Advance();
    return state->lastId;
}

void HttpClient::SendAhead(HttpRequest request, Callback peek) {
    if (request.method != HttpMethod::Get) return;
    std::string key = AheadKey(request);
    if (const auto sent = state->ahead.find(key); sent != state->ahead.end()) {
        State::Call& call = state->calls.at(sent->second);
        ++call.takes;
        if (peek) call.peekers.push_back(std::move(peek));
        return;
    }
    state->kept.erase(key);  // A newer answer is wanted.
    const RequestId id = Send(std::move(request), {});
    State::Call& call = state->calls.at(id);
    call.aheadKey = key;
    call.takes = 1;
    if (peek) call.peekers.push_back(std::move(peek));
    state->ahead.emplace(std::move(key), id);
}

void HttpClient::Abort(RequestId id) {
    if (const auto call = state->calls.find(id); call != state->calls.end()) call->second.exchange.Abort();
}

bool HttpClient::IsInFlight(RequestId id) const {
    return state->calls.contains(id) || state->taken.contains(id);
}

bool HttpClient::HasRequestsInFlight() const {
    return !state->calls.empty() || !state->taken.empty();
}

std::size_t HttpClient::RequestsInFlight() const {
    return state->calls.size() + state->taken.size();
}

std::vector<HttpClient::RequestId> HttpClient::UnansweredRequests() const {
    std::vector<RequestId> ids;
    for (const auto& [id, call] : state->calls) {
        if (!call.exchange.HasEnded()) ids.push_back(id);
    }
    return ids;
}

void HttpClient::Poll() {
    for (auto& [id, answer] : std::exchange(state->taken, {})) {
        Contain([&] { answer.completed(std::move(answer.response)); });
    }
    std::erase_if(state->kept,
                  [now = Service<Clock>().Seconds()](const auto& kept) { return kept.second.until < now; });
    if (state->calls.empty()) return;
    const auto stopReading = std::chrono::steady_clock::now() + kReadingTimePerPoll;
    for (state->Advance(); !state->HaveAllEnded(); state->Advance()) {
        const auto left = std::chrono::floor<std::chrono::milliseconds>(stopReading - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        // Only new requests are waited for: one that a slow server holds is read while data comes, and holds up no
        // frame.
        if (!state->AwaitActivity(state->IsAnyFreshCallUnanswered() ? left : std::chrono::milliseconds(0))) break;
    }
    for (auto& [id, call] : state->calls) call.fresh = false;

    std::vector<RequestId> ended;
    const double now = Service<Clock>().Seconds();
    for (auto& [id, call] : state->calls) {
        if (call.CheckTime(now)) ended.push_back(id);
    }
    for (const RequestId id : ended) {
        const auto call = state->calls.extract(id);
        if (!call) continue;
        Service<Trace>().Mark(Trace::Step::Answered, call.mapped().described);
        state->Finish(call.mapped());
    }
}

bool HttpClient::WaitForReplies(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (state->Advance(); !state->HaveAllEnded(); state->Advance()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        state->AwaitActivity(left);
    }
    return true;
}

}  // namespace zelto
