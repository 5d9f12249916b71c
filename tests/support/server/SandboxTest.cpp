#include "support/server/SandboxTest.h"

#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "server/UserData.h"
#include "server/backend/GamesparksManager.h"

namespace zelto {
namespace {

/// Real time; only a broken test waits this long.
constexpr std::chrono::minutes kPatience{2};
constexpr std::chrono::milliseconds kWaitingSlice{2};
/// Between the bytes of a reply that trickles: a sixth of a second of the clock, well within the shortest time-out,
/// so that only the bound on the whole exchange ends it.
constexpr int kFramesPerTrickledByte = 10;

}  // namespace

SandboxTest::SandboxTest() {
    ProvideSettings();
}

SandboxTest::~SandboxTest() {
    EndRuntime();
}

void SandboxTest::ProvideSettings() {
    Provide(std::make_unique<Settings>(server.AppSettings()));
}

void SandboxTest::AfterRestart() {
    heldRequests.clear();  // Their ids were the last client's.
    ProvideSettings();
}

void SandboxTest::BeforeFrame() {
    if (++frames % kFramesPerTrickledByte == 0) server.Trickle();
    HttpClient* client = FindService<HttpClient>();
    if (!client) return;
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!AreOnlyHeldOnesOpen(*client)) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("The sandbox does not answer");
        client->WaitForReplies(kWaitingSlice);
    }
}

bool SandboxTest::HasGivenUpOnHeldRequests() const {
    const HttpClient* client = FindService<HttpClient>();
    if (!client || heldRequests.empty()) return false;
    const std::vector<HttpClient::RequestId> open = client->UnansweredRequests();
    return std::ranges::none_of(open, [this](auto id) { return heldRequests.contains(id); });
}

// The sandbox cannot name the requests it holds, but once as many are open as it has newly held, those are the ones.
bool SandboxTest::AreOnlyHeldOnesOpen(const HttpClient& client) {
    const sandbox::Holding holding = server.Held();
    if (holding.round != knownHolding.round) {
        knownHolding = {.round = holding.round};
        heldRequests.clear();
    }
    std::vector<HttpClient::RequestId> open = client.UnansweredRequests();
    std::erase_if(open, [&](auto id) { return heldRequests.contains(id); });
    if (std::ssize(open) > holding.count - knownHolding.count) return false;
    heldRequests.insert(open.begin(), open.end());
    knownHolding = holding;
    return true;
}

void SandboxTest::Settle() {
    const auto isQuiet = [this] {
        const HttpClient& client = Service<HttpClient>();
        const auto held = std::ranges::count_if(heldRequests, [&](auto id) { return client.IsInFlight(id); });
        return client.RequestsInFlight() == static_cast<std::size_t>(held);
    };
    RunFrame();
    if (!RunUntil(isQuiet)) throw std::runtime_error("The requests do not end");
}

void SandboxTest::AdvanceCalendar(std::chrono::seconds span) {
    server.Advance(span);
    TestClock().SetUtc(TestClock().Utc() + span);
}

sandbox::Account SandboxTest::SignIn(const std::string& handle) {
    const sandbox::Account account = server.CreateUser(handle);
    UserData::I().SetUserToken(account.token);
    Settle();
    const auto refused = [] { ADD_FAILURE() << "The backend refused the sign-in"; };
    Await(GamesparksManager::I().AuthenticateUser(
        account.id, account.handle, "", account.token, [] {}, refused));
    return account;
}

sandbox::Request SandboxTest::LastRequest(const std::string& pattern) const {
    const std::vector<sandbox::Request> requests = server.Requests(pattern);
    if (requests.empty()) throw std::runtime_error("No request matches \"" + pattern + "\"");
    return requests.back();
}

void SandboxTest::AnswerNext(const std::string& pattern, const std::string& body, int status) {
    server.Inject({.pattern = pattern, .status = status, .body = body});
}

}  // namespace zelto
