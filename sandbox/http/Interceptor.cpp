/*
 * Acts out faults on requests on their way to the services, and lets a test hold replies back and
 * release them. Handle has Strike pick at most one fault for a request, then serves, holds, alters
 * or cuts accordingly. One mutex guards the shared state and is let go while a service runs, so
 * that requests are answered side by side. Held requests wait on `cleared` until ClearFaults moves
 * the round on; ClearFaults and Trickle wait on `finished`, with a time limit.
 */
#include "sandbox/http/Interceptor.h"

#include <thread>

#include "sandbox/core/Json.h"

namespace sandbox {
namespace {

constexpr const char* kBackend = "/backend/";
constexpr const char* kSignIn = "/backend/authenticate";
constexpr const char* kLapsedSession = R"({"error":"the session has expired: sign in again"})";

/// The session that a request to the backend names; empty for any other.
std::string SessionOf(const Request& request) {
    if (!request.path.starts_with(kBackend)) return "";
    const Json body = Json::parse(request.body, nullptr, false);
    const auto session = body.is_object() ? body.find("session") : body.end();
    return session != body.end() && session->is_string() ? session->get<std::string>() : "";
}

}  // namespace

// Expire, Fail, Rubbish and Drop do not ask the service. Hang and Late wait first and are served
// after their release; Delay is served first and only its reply waits. Replace, LoseReply and Late
// throw the service's reply away, but its effects remain.
Reply Interceptor::Handle(const Request& request, const HttpServer::Handler& serve) {
    std::unique_lock lock(mutex);
    if (recording) requests.push_back(request);
    // A request of a session whose sign-in has lapsed meets its faults as any other, but no service.
    const std::string session = SessionOf(request);
    // Serve takes the mutex itself, so `lock` must be released before each call.
    const HttpServer::Handler answer = [&](const Request& asked) { return Serve(asked, session, serve); };
    const auto fault = Strike(request);
    if (fault && fault->kind == Fault::Kind::Expire) {
        if (!session.empty()) expiredSessions.insert(session);
        return {401, fault->body.empty() ? kLapsedSession : fault->body};
    }
    if (fault && fault->kind == Fault::Kind::Trickle) {
        lock.unlock();
        return Trickled(answer(request));
    }
    if (fault && fault->kind == Fault::Kind::Delay) {
        // Taken before the service runs: if ClearFaults comes meanwhile, round 3 has become 4 and
        // the wait below ends at once.
        const int round = holding.round;
        ++holding.unfinished;
        lock.unlock();
        const Finish finish{this};
        Reply reply = answer(request);
        lock.lock();
        ++holding.count;  // Once it is carried out, so that what a test does next comes after.
        cleared.wait(lock, [this, round] { return holding.round != round; });
        lock.unlock();  // Before `finish` takes it.
        return reply;
    }
    const bool isHeld = fault && (fault->kind == Fault::Kind::Hang || fault->kind == Fault::Kind::Late);
    if (isHeld) {
        ++holding.count;
        ++holding.unfinished;
        cleared.wait(lock, [this, round = holding.round] { return holding.round != round; });
    }
    const std::chrono::milliseconds delay = latency;
    lock.unlock();
    // Lives until Handle returns, so `unfinished` drops only after a Hang or Late request has been
    // served. With null it does nothing.
    const Finish finish{isHeld ? this : nullptr};
    // On the worker of this request alone, so that requests side by side are held side by side.
    if (delay.count() > 0) std::this_thread::sleep_for(delay);

    if (!fault) return answer(request);
    switch (fault->kind) {
        case Fault::Kind::Fail:
            return {fault->status, fault->body.empty() ? R"({"error":"injected fault"})" : fault->body};
        case Fault::Kind::Rubbish: return {.body = fault->body.empty() ? "<\x01rubbish\xff{[" : fault->body};
        case Fault::Kind::Hang: return answer(request);
        case Fault::Kind::Replace:
            answer(request);
            return {.status = fault->status, .body = fault->body, .contentType = "text/html; charset=utf-8"};
        case Fault::Kind::LoseReply:
        case Fault::Kind::Late: answer(request); break;
        case Fault::Kind::Drop:
        case Fault::Kind::Delay:
        case Fault::Kind::Trickle:
        case Fault::Kind::Expire: break;
    }
    return {.cut = true};
}

Reply Interceptor::Serve(const Request& request, const std::string& session, const HttpServer::Handler& serve) {
    bool hasLapsed = false;
    if (!session.empty()) {
        const std::lock_guard lock(mutex);
        hasLapsed = expiredSessions.contains(session);
    }
    if (!hasLapsed) return serve(request);
    if (request.path != kSignIn) return {401, kLapsedSession};
    Reply reply = serve(request);
    const Json body = Json::parse(reply.body, nullptr, false);
    // Only a 200 with a JSON object that has no `errors` ends the lapse; after any other reply the
    // session stays lapsed.
    if (reply.status == 200 && body.is_object() && !body.contains("errors")) {
        const std::lock_guard lock(mutex);
        expiredSessions.erase(session);
    }
    return reply;
}

// The caller holds the mutex. Faults are tried in the order of their injection, and a strike ends
// the search, so later faults do not count that request. With skip 1 and times 2, the first match
// passes, the second and third are struck, and the fourth passes because times is 0. The result is
// a copy, which outlives the clearing of the list.
std::optional<Fault> Interceptor::Strike(const Request& request) {
    for (Fault& fault : faults) {
        if (fault.times == 0 || !request.Matches(fault.pattern)) continue;
        if (fault.skip > 0) {
            --fault.skip;
            continue;
        }
        if (fault.times != Fault::kAlways) --fault.times;
        return fault;
    }
    return std::nullopt;
}

void Interceptor::Inject(Fault fault) {
    const std::lock_guard lock(mutex);
    faults.push_back(std::move(fault));
}

void Interceptor::SetLatency(std::chrono::milliseconds delay) {
    const std::lock_guard lock(mutex);
    latency = delay;
}

Interceptor::Finish::~Finish() {
    if (!interceptor) return;
    const std::lock_guard lock(interceptor->mutex);
    --interceptor->holding.unfinished;
    interceptor->finished.notify_all();
}

/// Holds its reply for as long as it trickles.
class Interceptor::Trickler final : public Pace {
public:
    // Runs under the mutex that Trickled holds, as it changes the shared counts and the list.
    explicit Trickler(Interceptor& interceptor) : interceptor(interceptor), round(interceptor.holding.round) {
        ++interceptor.holding.count;
        ++interceptor.holding.unfinished;
        interceptor.tricklers.push_back(this);
    }

    ~Trickler() override {
        const std::lock_guard lock(interceptor.mutex);
        std::erase(interceptor.tricklers, this);
        // A reply dropped with a byte still owed must not keep Trickle waiting.
        if (std::exchange(owes, false)) --interceptor.owing;
        --interceptor.holding.unfinished;
        interceptor.finished.notify_all();
    }

    // True once a byte is owed, but false once the round has moved on, which breaks the reply off
    // where it is. `owes` stays set until Sent, so that Trickle waits beyond the mere write.
    bool Next() override {
        std::unique_lock lock(interceptor.mutex);
        interceptor.cleared.wait(lock, [this] { return owes || interceptor.holding.round != round; });
        return interceptor.holding.round == round;
    }

    void Sent() override {
        const std::lock_guard lock(interceptor.mutex);
        if (std::exchange(owes, false)) --interceptor.owing;
        interceptor.finished.notify_all();
    }

    /// Whether it is to send a byte for the last `Trickle`.
    bool owes = false;

private:
    Interceptor& interceptor;
    int round;
};

Reply Interceptor::Trickled(Reply reply) {
    const std::lock_guard lock(mutex);
    reply.pace = std::make_shared<Trickler>(*this);
    return reply;
}

void Interceptor::Trickle() {
    std::unique_lock lock(mutex);
    for (Trickler* trickler : tricklers) {
        // A trickler that still owes a byte is not counted again, since Sent takes only one off
        // `owing` for it.
        if (!std::exchange(trickler->owes, true)) ++owing;
    }
    cleared.notify_all();
    finished.wait_for(lock, kMostCarryingOut, [this] { return owing == 0; });
}

void Interceptor::ClearFaults() {
    std::unique_lock lock(mutex);
    faults.clear();
    expiredSessions.clear();
    // The new round releases those waiting, while requests held later wait for the next one.
    // `unfinished` is carried over because each released request still takes one off it.
    holding = {.round = holding.round + 1, .unfinished = holding.unfinished};
    cleared.notify_all();
    // A held request that its client gave up on is carried out all the same, and a test's next step may depend on it.
    finished.wait_for(lock, kMostCarryingOut, [this] { return holding.unfinished == 0; });
}

Holding Interceptor::Held() const {
    const std::lock_guard lock(mutex);
    return holding;
}

void Interceptor::ForgetRequests() {
    const std::lock_guard lock(mutex);
    std::exchange(requests, {});
}

// Gives copies in order of arrival, including requests that a fault struck; empty when the
// interceptor does not record.
std::vector<Request> Interceptor::Requests(const std::string& pattern) const {
    const std::lock_guard lock(mutex);
    std::vector<Request> matching;
    for (const Request& request : requests) {
        if (request.Matches(pattern)) matching.push_back(request);
    }
    return matching;
}

}  // namespace sandbox
