#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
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

constexpr long kConnectionsPerHost = 16;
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
              described(Service<Trace>().IsOn() ? Described(request) : std::string()),
              completed(std::move(completed)),
              exchange(pool, std::move(request)) {}

        /// Seconds without receiving anything.
        double timeout;
        double deadline;
        /// Bytes received when the deadline was last set.
        std::size_t received = 0;
        /// Kept only while the trace is on.
        std::string described;
        /// Sent since the last poll, so that a quick answer may still come in this frame.
        bool fresh = true;
        Callback completed;
        HttpExchange exchange;
    };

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
    RequestId lastId = 0;
};

HttpClient::HttpClient() : state(std::make_unique<State>()) {
    Service<FramePhases>().replies.Subscribe(this, &HttpClient::Poll);
}

HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback completed) {
    const auto [call, added] =
        state->calls.try_emplace(++state->lastId, state->pool.get(), std::move(request), std::move(completed));
    Service<Trace>().Mark(Trace::Step::Sent, call->second.described);
    // Under way at once, rather than from the next frame's poll: a chain of requests would lose a frame at each link.
    state->Advance();
    return state->lastId;
}

void HttpClient::Abort(RequestId id) {
    if (const auto call = state->calls.find(id); call != state->calls.end()) call->second.exchange.Abort();
}

bool HttpClient::IsInFlight(RequestId id) const {
    return state->calls.contains(id);
}

bool HttpClient::HasRequestsInFlight() const {
    return !state->calls.empty();
}

std::size_t HttpClient::RequestsInFlight() const {
    return state->calls.size();
}

std::vector<HttpClient::RequestId> HttpClient::UnansweredRequests() const {
    std::vector<RequestId> ids;
    for (const auto& [id, call] : state->calls) {
        if (!call.exchange.HasEnded()) ids.push_back(id);
    }
    return ids;
}

void HttpClient::Poll() {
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
        if (call.exchange.Received() != call.received) {
            call.received = call.exchange.Received();
            call.deadline = now + call.timeout;
        }
        if (!call.exchange.HasEnded() && now >= call.deadline) call.exchange.Abort();
        if (call.exchange.HasEnded()) ended.push_back(id);
    }
    for (const RequestId id : ended) {
        const auto call = state->calls.extract(id);
        if (call) Service<Trace>().Mark(Trace::Step::Answered, call.mapped().described);
        if (call && call.mapped().completed) {
            Contain([&] { call.mapped().completed(call.mapped().exchange.TakeResponse()); });
        }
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
