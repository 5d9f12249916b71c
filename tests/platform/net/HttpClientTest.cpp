/*
 * Runs HttpClient against real servers on loopback and checks what goes out, what comes back and
 * when each callback runs. HttpClientTest hosts an echoing server on threads of its own, and
 * PacedReplyTest adds one that lets a reply out piece by piece. Two clocks are at work:
 * WaitForReplies lets the network move in real time, while RunFrame and RunFor advance the
 * runtime's clock, which decides time-outs, and deliver the callbacks. The tests therefore wait
 * first and run frames afterwards.
 */
#include "platform/net/HttpClient.h"

#include <httplib.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "platform/core/Json.h"
#include "platform/core/Services.h"
#include "platform/net/Url.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using namespace std::chrono_literals;
using Reply = std::optional<HttpResponse>;

// Sends back the parts of the request as JSON, so a test can compare what really arrived. A header
// or form file that is absent comes back as an empty string. The target is the raw one from the
// request line, before any decoding.
void Echo(const httplib::Request& request, httplib::Response& response) {
    const Json echo = Json::Object({{"method", request.method},
                                    {"target", request.target},
                                    {"body", request.body},
                                    {"token", request.get_header_value("X-Token")},
                                    {"note", request.get_file_value("note").content},
                                    {"file", request.get_file_value("file").content}});
    response.set_content(echo.Dump(), "application/json");
}

// Owns the server and collects the replies. The handlers run on the server's threads, while the
// callbacks that fill the replies run in the test's frames, so of what the handlers change only
// the hit counter has to be atomic.
class HttpClientTest : public RuntimeTest {
protected:
    HttpClientTest() {
        // Each request to /silent holds a thread until the test ends, so one thread would not be
        // enough to answer others meanwhile.
        server.new_task_queue = [] { return new httplib::ThreadPool(4); };
        // One request for each connection, so no server thread lingers on an idle connection that
        // the client keeps open.
        server.set_tcp_nodelay(true).set_keep_alive_max_count(1);
        server.Get("/echo.*", Echo).Post("/echo", Echo).Put("/echo", Echo).Patch("/echo", Echo).Delete("/echo", Echo);
        // Blocks until the destructor sets the promise, so in the course of a test this address
        // never answers.
        server.Get("/silent", [this](auto&, auto&) { ended.wait(); });
        server.Get("/count", [this](auto& request, auto& response) {
            // Counted before the failure is decided, so a failed request uses up a number as well.
            response.set_content(std::to_string(++hits), "text/plain");
            if (request.has_param("fail")) response.status = 500;
        });
        server.Get("/loop", [](auto&, auto& response) { response.set_redirect("/loop"); });
        server.Post("/to",
                    [](auto& request, auto& response) { response.set_redirect(request.get_param_value("url")); });
        // The system picks a free port. It is bound here and not on the thread, so the port is
        // known before a test builds an address.
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~HttpClientTest() override {
        // The order matters. The runtime goes first, as its callbacks write to this object. Then
        // the promise lets the /silent handlers return, without which the server could not finish
        // its threads and the join would hang.
        EndRuntime();
        ending.set_value();
        server.stop();
        listener.join();
    }

    std::string At(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Replies are kept in the order in which they complete, which need not be the order of the
    // calls.
    HttpClient::RequestId Start(HttpRequest request) {
        return Service<HttpClient>().Send(std::move(request), [this](Reply reply) { replies.push_back(reply); });
    }

    // Sends one request and returns its outcome, dropping the replies of earlier ones. The list
    // must still be empty after the wait, as a callback runs only within a frame. The second frame
    // would show a callback that came twice.
    Reply Exchange(HttpRequest request) {
        replies.clear();
        Start(std::move(request));
        EXPECT_TRUE(Service<HttpClient>().WaitForReplies(60s));
        EXPECT_TRUE(replies.empty());
        RunFrames(2);
        EXPECT_EQ(replies.size(), 1u);
        return replies.at(0);
    }

    /// Runs frames until every callback has run.
    void Settle() {
        while (Service<HttpClient>().HasRequestsInFlight()) {
            // The wait lets the network catch up before the clock moves. With frames alone, the
            // runtime's clock could run through a time-out before a prompt answer had arrived.
            Service<HttpClient>().WaitForReplies(60s);
            RunFrame();
        }
    }

    // For exchanges that must succeed: value() throws when there is no response, and that ends the
    // test.
    Json Echoed(HttpRequest request) { return Json::Parse(Exchange(std::move(request)).value().Text()); }

    // Has the server redirect a POST that carries a token to the given address, so the result
    // tells how the client treated the second request.
    Reply RedirectedTo(const std::string& url) {
        return Exchange({At("/to"), HttpMethod::Post, {{"url", url}}, {{"X-Token", "secret"}}});
    }

    int port = 0;
    std::vector<Reply> replies;
    std::atomic<int> hits = 0;

private:
    httplib::Server server;
    std::thread listener;
    std::promise<void> ending;
    // Made from the promise above, so it has to be declared after it. It is shared because several
    // handlers may wait on it.
    std::shared_future<void> ended = ending.get_future();
};

TEST_F(HttpClientTest, SendsOrderedFormsWithEveryMethod) {
    using enum HttpMethod;
    for (const auto& [method, name] : {std::pair{Post, "POST"}, {Put, "PUT"}, {Patch, "PATCH"}, {Delete, "DELETE"}}) {
        const Json echo = Echoed({At("/echo"), method, {{"z", "1 & é"}, {"a", ""}}});
        EXPECT_EQ(echo["method"].AsString(), name);
        // Fields keep the order given, z before a. A space becomes %20 and not a plus sign, é is
        // escaped as its two UTF-8 bytes, and an empty value keeps its equals sign.
        EXPECT_EQ(echo["body"].AsString(), "z=1%20%26%20%C3%A9&a=");
    }
}

TEST_F(HttpClientTest, SendsFilesRawBodiesAndHeaders) {
    // The length is given because the zero byte would otherwise end the string after "a". The zero
    // and the line break show up any step that treats the body as text.
    const std::string binary("a\0\r\nb", 5);
    // A value given as bytes turns the form into a multipart one, which the server reads back as
    // named parts.
    const Json multipart = Echoed({At("/echo"), HttpMethod::Post, {{"note", "hi"}, {"file", ToBytes(binary)}}});
    EXPECT_EQ(multipart["note"].AsString(), "hi");
    EXPECT_EQ(multipart["file"].AsString(), binary);

    const Json raw = Echoed({At("/echo"), HttpMethod::Put, {}, {{"X-Token", "t"}}, ToBytes(binary)});
    EXPECT_EQ(raw["body"].AsString(), binary);
    EXPECT_EQ(raw["token"].AsString(), "t");
}

TEST_F(HttpClientTest, AddressesGoOutVerbatim) {
    // The dots, braces and quotes stay as they are, and %2B is not escaped a second time. Only the
    // space, which would break the request line, becomes %20.
    EXPECT_EQ(Echoed({At(R"(/echo/../x?where={"a":"%2B b"})")})["target"].AsString(),
              R"(/echo/../x?where={"a":"%2B%20b"})");
}

TEST_F(HttpClientTest, AnErrorStatusIsAResponseWithItsReason) {
    // Having a value means that the server answered, whatever the status. Nothing at all is kept
    // for exchanges that gave no usable response.
    const HttpResponse response = Exchange({At("/nowhere")}).value();
    EXPECT_EQ(response.statusCode, 404);
    EXPECT_EQ(response.message, "Not Found");
    EXPECT_FALSE(response.IsSuccess());
}

TEST_F(HttpClientTest, WhatIsUnsafeCompletesWithNothing) {
    EXPECT_FALSE(Exchange({""}));
    EXPECT_FALSE(Exchange({"file:///etc/passwd"}));
    // On Linux this address would reach the same server, so the empty result comes from the
    // client's own check and not from a failed connection.
    EXPECT_FALSE(Exchange({"http://0.0.0.0:" + std::to_string(port) + "/echo"}));
    // The line break would start a header of its own, so the request is not carried out.
    EXPECT_FALSE(Exchange({.url = At("/echo"), .headers = {{"X-Token", "a\r\nEvil: 1"}}}));
    // The echo is longer than 10 bytes. A reply over the limit is given up as a whole and not cut
    // to size.
    EXPECT_FALSE(Exchange({.url = At("/echo"), .maxReplySize = 10}));
    // Both addresses only look local. In the first, the loopback address is the start of a longer
    // host name. In the second, localhost is the user name before the @ and the host is
    // example.com.
    for (const char* address : {"http://127.0.0.1.example.com/", "http://localhost@example.com/"}) {
        EXPECT_FALSE(Url::Parse(address).value().IsLoopback());
    }
}

TEST_F(HttpClientTest, RedirectsPassTheSameChecksAndKeepHeadersToTheirOrigin) {
    // A relative target stays on the same origin, so the token goes along, while the POST turns
    // into a GET.
    const Json sameOrigin = Json::Parse(RedirectedTo("/echo").value().Text());
    EXPECT_EQ(sameOrigin["method"].AsString(), "GET");
    EXPECT_EQ(sameOrigin["token"].AsString(), "secret");

    const std::string onPort = ":" + std::to_string(port) + "/echo";
    EXPECT_EQ(Json::Parse(RedirectedTo("http://localhost" + onPort).value().Text())["token"], Json(""));
    EXPECT_FALSE(RedirectedTo("http://0.0.0.0" + onPort));
    EXPECT_FALSE(RedirectedTo("file:///etc/passwd"));
    // This address redirects to itself without end, so the client has to give up by itself.
    EXPECT_FALSE(RedirectedTo("/loop"));
}

TEST_F(HttpClientTest, AbortAndTimeOutEachCompleteOnce) {
    const auto aborted = Start({At("/silent")});
    Start({.url = At("/silent"), .timeout = 2});
    Service<HttpClient>().Abort(aborted);
    // Abort does not call back from within. The callback comes in a later frame, so a caller is
    // not re-entered.
    EXPECT_TRUE(replies.empty());

    RunFor(1.9);
    EXPECT_EQ(replies.size(), 1u);
    // The request has completed already, so a second abort must not add a reply. The next one to
    // come, between 1.9 s and 2.1 s, is the time-out of 2 s.
    Service<HttpClient>().Abort(aborted);
    RunFor(0.2);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_FALSE(replies[0] || replies[1]);
    EXPECT_FALSE(Service<HttpClient>().HasRequestsInFlight());
}

/// A server on loopback that answers each request with a head that declares the length of `body`, and then lets the
/// body out `step` bytes at each `Release`, as a stalled network lets a reply through. Each piece has reached the
/// client's side of the connection when `Release` returns, so the client's clock alone decides what happens.
class PacedServer {
public:
    // Port 0 lets the system choose, and getsockname tells which port it took. The thread starts
    // last, once the socket it accepts on is listening.
    PacedServer(std::string body, std::size_t step) : body(std::move(body)), step(step) {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }

    ~PacedServer() {
        {
            // The flag is set under the lock, so Answer cannot miss it between its check and its
            // wait. Shutting the listener down then makes a blocked accept fail, which ends Serve
            // and lets the join return.
            const std::lock_guard lock(mutex);
            isStopping = true;
        }
        changed.notify_all();
        shutdown(listener, SHUT_RDWR);
        close(listener);
        thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/paced"; }

    /// Moves the client on in real time, without running frames, until the server has sent it the head.
    void AwaitClient() {
        std::unique_lock lock(mutex);
        while (!isServing) {
            // Answer needs the mutex to set isServing, so it must be free during the wait.
            lock.unlock();
            Service<HttpClient>().WaitForReplies(5ms);
            lock.lock();
        }
    }

    void Release() {
        std::unique_lock lock(mutex);
        // The reply may be complete, or the client may have left, while the test still calls at
        // its steady pace. Then there is nothing to let out.
        if (!isServing) return;
        ++allowed;
        changed.notify_all();
        // With two pieces sent, this call raises allowed to 3 and waits until sent is 3 too. The
        // end of the connection also ends the wait, and ten seconds bound it.
        changed.wait_for(lock, 10s, [this] { return sent >= allowed || !isServing; });
    }

private:
    // Takes one connection at a time until accept fails. After each one isServing is lowered and
    // the waiters are woken, or a Release under way would sit out its ten seconds.
    void Serve() {
        for (;;) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0) return;
            Answer(connection);
            close(connection);
            const std::lock_guard lock(mutex);
            isServing = false;
            changed.notify_all();
        }
    }

    void Answer(int connection) {
        std::string head;
        // Reads up to the blank line that ends the head. That is the whole request, as the tests
        // send this server no body.
        for (char c; !head.ends_with("\r\n\r\n") && recv(connection, &c, 1, 0) == 1;) head += c;
        if (!Send(connection, fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", body.size()))) return;
        std::unique_lock lock(mutex);
        // The counters start afresh for each connection and are set before isServing, so a Release
        // that sees it raised counts from zero.
        allowed = sent = 0;
        isServing = true;
        // A body of 12 bytes with a step of 5 goes out as 5, 5 and 2 bytes, since substr stops at
        // the end.
        for (std::size_t offset = 0; offset < body.size(); offset += step) {
            changed.wait(lock, [this] { return allowed > sent || isStopping; });
            if (isStopping) return;
            // Send can take up to a second, and Release and the destructor need the mutex
            // meanwhile.
            lock.unlock();
            const bool isSent = Send(connection, std::string_view(body).substr(offset, step));
            lock.lock();
            if (!isSent) return;
            ++sent;
            changed.notify_all();
        }
    }

    /// Once the bytes have reached the other side, which a client that has given up never lets them do.
    static bool Send(int connection, std::string_view bytes) {
        // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise
        // SIGPIPE and end the whole test program.
        if (send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
            return false;
        }
        const auto end = std::chrono::steady_clock::now() + 1s;
        int unsent = 0;
        // SIOCOUTQ tells how many bytes the other side has not acknowledged yet, so zero means
        // that the piece has arrived.
        while (ioctl(connection, SIOCOUTQ, &unsent) == 0 && unsent > 0) {
            char next = 0;
            // Looks without taking anything and without blocking. Zero means that the client has
            // closed its side, and EAGAIN only that it has nothing to say.
            const ssize_t peeked = recv(connection, &next, 1, MSG_PEEK | MSG_DONTWAIT);
            const bool isClosed = peeked == 0 || (peeked < 0 && errno != EAGAIN);
            if (isClosed || std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(100us);
        }
        return true;
    }

    const std::string body;
    const std::size_t step;
    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::condition_variable changed;
    // These flags and the counters below are shared by the test's thread and the server's, and are
    // guarded by the mutex.
    bool isServing = false, isStopping = false;
    int allowed = 0, sent = 0;
    std::thread thread;
};

class PacedReplyTest : public HttpClientTest {
protected:
    /// Runs frames for `seconds` of the clock, with a piece of the body every ten frames: a sixth of a second.
    void Trickle(double seconds) {
        for (int frame = 1; frame <= std::lround(seconds * 60); ++frame) {
            // Let out before the frame, so that this very frame can already take the piece in.
            if (frame % 10 == 0) paced->Release();
            RunFrame();
        }
    }

    void Begin(std::string body, std::size_t step, double timeout) {
        // Emplacing ends the server of an earlier round, thread included, before the new one
        // starts. The client is then awaited in real time, so that the head is on its way before
        // the clock moves.
        paced.emplace(std::move(body), step);
        replies.clear();
        Start({.url = paced->Url(), .timeout = timeout});
        paced->AwaitClient();
    }

    std::optional<PacedServer> paced;
};

TEST_F(PacedReplyTest, TheIdleTimeOutIsRenewedByWhatComesAndEndsAReplyThatStops) {
    // Twelve pieces at six a second take 2 s, which is over the time-out of 1.5 s, while the gaps
    // are only a sixth of a second.
    Begin("abcdefghijkl", 1, 1.5);
    Trickle(2.2);  // Longer than the time-out, but never as long without a byte.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].value().Text(), "abcdefghijkl");

    Begin("abcdefghijkl", 1, 1.5);
    // Three pieces come, the last at the very end of the half second. The 1.4 s after it stay
    // within the time-out, and 0.2 s more pass it.
    Trickle(0.5);
    RunFor(1.4);
    EXPECT_TRUE(replies.empty()) << "within 1.5 s of the last byte";
    RunFor(0.2);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_FALSE(replies[0]);
}

TEST_F(PacedReplyTest, AReplyThatTricklesEndsWithTheWholeExchangeUnlessItIsADownloadThatShowsProgress) {
    // At this pace the body would need well over two minutes. It is never idle for a second, so
    // what ends it is the limit of 2 × 1 s on the whole exchange.
    Begin(std::string(1000, 'x'), 1, 1);
    Trickle(1.9);
    EXPECT_TRUE(replies.empty());
    Trickle(0.2);
    ASSERT_EQ(replies.size(), 1u) << "twice the time-out, though a byte came every sixth of a second";
    EXPECT_FALSE(replies[0]);
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains(testing::HasSubstr("not done within 2")));

    const std::string download(48 << 10, 'y');
    Begin(download, 2 << 10, 1);  // 12 KiB a second, for 4 seconds.
    // The 24 pieces take 4 s, twice the limit that ended the trickle above, so the progress made
    // must have extended it.
    Trickle(3.9);
    EXPECT_TRUE(replies.empty());
    Trickle(0.3);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].value().Text(), download);
}

TEST_F(HttpClientTest, ARequestSentAheadIsAnsweredOnceForTheStepThatSendsItLater) {
    HttpClient& client = Service<HttpClient>();
    const auto texts = [this] {
        std::vector<std::string> seen;
        for (const Reply& reply : replies) seen.push_back(reply ? reply->Text() : "none");
        return seen;
    };
    // The server numbers its requests, so a reply's text tells which request it came from. A
    // repeated number means that an answer was reused.
    client.SendAhead({At("/count")});
    client.SendAhead({At("/count")});  // One on its way is enough.
    Start({At("/count")});             // Takes the one on its way.
    Settle();
    client.SendAhead({At("/count")});
    Settle();
    Start({At("/count")});  // Takes the answer that came, in a later frame.
    EXPECT_EQ(replies.size(), 1u);
    RunFrame();
    Start({At("/count")});  // Taken once only.
    Settle();
    Start({.url = At("/count"), .headers = {{"X-Token", "b"}}});  // Another request.
    Settle();
    EXPECT_THAT(texts(), testing::ElementsAre("1", "2", "3", "4"));

    client.SendAhead({At("/count")});
    Settle();
    RunFor(HttpClient::kAheadSeconds + 1);  // Its answer is "5".
    Start({At("/count")});                  // Too late for the one kept.
    Settle();
    EXPECT_EQ(texts().back(), "6");

    client.SendAhead({At("/count")});
    client.SendAhead({At("/count")});  // A second take of the same answer.
    Settle();
    Start({At("/count")});
    Start({At("/count")});
    Settle();
    // This request fails as number 8. The Start after it has to ask anew and gets number 9, which
    // is why 8 is absent from the list.
    client.SendAhead({At("/count?fail")});
    Settle();
    Start({At("/count?fail")});  // A failure is not kept.
    Settle();
    EXPECT_EQ(replies.back()->statusCode, 500);
    EXPECT_THAT(texts(), testing::ElementsAre("1", "2", "3", "4", "6", "7", "7", "9"));
    EXPECT_FALSE(client.HasRequestsInFlight());
}

TEST_F(HttpClientTest, ACallbackMaySendAndThrowWithoutHarmToOthers) {
    Service<HttpClient>().Send({""}, [this](Reply) {
        // A request sent from within a callback completes in the next frame and not in the round
        // that is running, so callbacks that send again cannot hold a frame up.
        Start({""});
        throw std::runtime_error("careless caller");
    });
    Start({""});

    // Announced before the frame that logs it. The other request must still complete in that
    // frame, in spite of the exception.
    ExpectError("careless caller");
    RunFrame();
    EXPECT_EQ(replies.size(), 1u);
    RunFrame();
    EXPECT_EQ(replies.size(), 2u);
}

}  // namespace
}  // namespace zelto
