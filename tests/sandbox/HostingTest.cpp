/*
 * Checks how the sandbox runs as a server: restarts on a data folder, reads beside writes, a full
 * disk, injected faults, file permissions, slow connections and ambiguous requests. Many tests
 * replace the fixture's server with one on `folder`, and then create ann again, because the new
 * server knows nothing of the old one's accounts. Requests that must overlap run in std::async
 * threads, and bytes that an HTTP client would not send go through raw sockets. A server has to be
 * gone before another one can open its folder.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <thread>

#include "sandbox/SandboxTest.h"
#include "sandbox/core/Crypto.h"
#include "sandbox/core/Database.h"
#include "sandbox/core/Text.h"
#include "support/FullDisk.h"

namespace sandbox {
namespace {

class HostingTest : public SandboxTest {
protected:
    // The server is a member of the base class and would otherwise outlive this body, still using
    // files that are being removed. For a test that never made the folder, remove_all does
    // nothing.
    ~HostingTest() override {
        server.reset();
        std::filesystem::remove_all(folder);
    }

    Response Rename(const std::string& handle) const {
        return Form("/api" + ann.href, {{"handle", handle}, {"_access_token", ann.token}});
    }
    // Asks the server object rather than HTTP, so it tells what was stored even when a reply was
    // refused or lost.
    Json Handle() const { return Json::parse(server->Get("users", ann.id))["handle"]; }

    // Returns once the server has recorded the request, so the caller knows that it is being held.
    // A future from std::async waits in its destructor, so the request must be let go, by
    // ClearFaults or by the server's end, before the future is dropped or replaced.
    std::future<Response> HeldRequest() {
        server->Inject({.pattern = "/probe", .kind = Fault::Kind::Hang});
        // Counted before the thread starts; counted later, the new request could already be
        // included and the loop would wait for another.
        const size_t before = server->Requests("/probe").size();
        auto response = std::async(std::launch::async, [this] { return Get("/probe"); });
        while (server->Requests("/probe").size() == before) std::this_thread::sleep_for(1ms);
        return response;
    }

    /// A connection to the sandbox that has sent `start` of a request, or -1.
    int Connection(const std::string& start) const {
        const std::string url = server->Url();
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        // With MSG_NOSIGNAL a connection closed by the server gives an error here instead of a
        // SIGPIPE that would end the whole test program.
        if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            send(connection, start.data(), start.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(start.size())) {
            close(connection);
            return -1;
        }
        return connection;
    }

    /// The first line of the sandbox's answer to `request`, sent as it stands; empty without one.
    std::string StatusLine(const std::string& request) const {
        const int connection = Connection(request);
        pollfd reply{.fd = connection, .events = POLLIN};
        // Zeroed, and read one byte short of its size, so the text always ends in a null. When
        // nothing arrives within three seconds it stays empty, and so does the result.
        char text[256] = "";
        if (connection >= 0 && poll(&reply, 1, 3000) == 1) (void)recv(connection, text, sizeof text - 1, 0);
        close(connection);
        const std::string_view answer = text;
        return std::string(answer.substr(0, answer.find("\r\n")));
    }

    // Only a name until a server or a test creates it. The random part keeps runs at the same time
    // out of each other's folders.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zelto-sandbox-" + RandomText(kHexDigits, 16));
};

TEST_F(HostingTest, StateSurvivesARestartOnAnotherPort) {
    server = std::make_unique<Sandbox>(Options{.dataDir = folder});
    ann = server->CreateUser("ann");
    const std::string appKey = Setting("prodAppKey"), oldUrl = server->Url(), scores = server->Find("scores");
    // The picture's full address is stored while the first port is in use; after the restart it
    // must be served with the new one.
    server->Patch("users", ann.id, Json{{"image_url", server->PutFile("ann.png", "portrait")}}.dump());
    Authenticate(ann);
    Event("PURCHASE_INTERNAL_4", {{"ITEM_REF", "shopPurchase_010"}});
    EXPECT_ANY_THROW(Sandbox({.dataDir = folder})) << "one sandbox to a folder";

    // Frees the folder, which takes one sandbox at a time, and the port, which the next one is
    // about to occupy.
    server.reset();
    // Lives to the end of the test, so the old port stays taken while the restarted server looks
    // for one.
    std::optional<Sandbox> squatter;
    try {
        squatter.emplace(Options{.port = std::stoi(oldUrl.substr(oldUrl.rfind(':') + 1))});
    } catch (const std::runtime_error&) {  // Another process has taken the port, which serves as well.
    }
    server = std::make_unique<Sandbox>(Options{.dataDir = folder});

    const Json settings = Json::parse(ReadFile(folder / "settings.json"));
    EXPECT_EQ(settings["prodAppKey"], appKey);
    // The settings file is rewritten at the start: the key is the old one, but the address is that
    // of the new port.
    EXPECT_EQ(settings["prodApiUrl"], server->Url() + "/api/");
    EXPECT_EQ(Get("/api/meta/test_authentication?_access_token=" + ann.token).status, 200);
    EXPECT_EQ(Get("/api" + ann.href).Body()["image_url"], server->Url() + "/storage/ann.png");
    EXPECT_EQ(Get("/storage/ann.png").text, "portrait");
    EXPECT_EQ(Event("GET_CONFIGS_AND_INFOS_4")["userInfos"]["currencyInfos"][kTokens], 110);
    EXPECT_EQ(server->Find("scores"), scores);
}

TEST_F(HostingTest, ReadsAreAnsweredBesideAWriteAndTheWriteIsCarriedOutOnce) {
    server = std::make_unique<Sandbox>(Options{.dataDir = folder});
    ann = server->CreateUser("ann");
    Authenticate(ann);
    const int gems = server->Balance(ann.id, kGems);
    // Another writer holds the database, so that the sandbox's write stays under way.
    Database other((folder / "sandbox.db").string(), "the other writer");
    // Takes SQLite's write lock at once rather than at the first write, so the lock is held before
    // the purchase begins.
    other.Run("BEGIN IMMEDIATE");
    auto purchase = std::async(std::launch::async, [this] {
        return Event("PURCHASE_INTERNAL_4", {{"ITEM_REF", "shopPurchase_020"}}, "purchase-1");
    });
    // Asked as a read, it turns out to write.
    auto message = std::async(std::launch::async, [this] { return Event("MSG_TEST", {{"MSG_TEXT", "once"}}); });

    const std::string reads[] = {"/api/wexors?_exclude=app_data", "/api" + ann.href, "/api/tabs",
                                 "/api/scores?user.href=" + ann.href, "/api/client_version"};
    std::vector<std::future<int>> answers;
    for (int read = 0; read < 20; ++read) {
        // Copied into the lambda, because the thread may run on after this turn of the loop has
        // ended. The 20 reads take the five targets in turn, four each.
        const std::string target = reads[read % std::size(reads)];
        answers.push_back(std::async(std::launch::async, [this, target] { return Get(target).status; }));
    }
    // An event has no status of its own here, so it is mapped to one and counted with the rest,
    // which makes 21 answers.
    answers.push_back(std::async(std::launch::async,
                                 [this] { return Event("GET_CONFIGS_AND_INFOS_4").contains("errors") ? 500 : 200; }));
    for (auto& answer : answers) EXPECT_EQ(answer.wait_for(60s), std::future_status::ready);
    EXPECT_EQ(std::ranges::count_if(answers, [](auto& answer) { return answer.get() == 200; }), 21);
    // A wait of zero only asks for the state: timeout means that the call has not returned. This
    // must come before the rollback, which lets both writes go on.
    EXPECT_EQ(purchase.wait_for(0s), std::future_status::timeout) << "the write waits for the other writer";
    EXPECT_EQ(message.wait_for(0s), std::future_status::timeout) << "and so does the read that writes";

    other.Run("ROLLBACK");
    EXPECT_FALSE(purchase.get().contains("errors"));
    EXPECT_FALSE(message.get().contains("errors"));
    // The item costs four gems, so a purchase carried out twice would show as eight.
    EXPECT_EQ(server->Balance(ann.id, kGems), gems - 4);
    // The message was first tried as a read; a single record shows that the second attempt did not
    // add to the first.
    EXPECT_EQ(Json::parse(server->Find("messages", "body=once")).size(), 1);
}

TEST_F(HostingTest, AFullDiskIsAnsweredAndLoggedAndADamagedDatabaseNamed) {
    std::vector<std::string> logged;
    std::mutex logging;
    // The upload limit is raised to 30 MiB so that the 20 MiB file below meets the full disk and
    // not the limit.
    server = std::make_unique<Sandbox>(Options{.dataDir = folder,
                                               .log =
                                                   [&](const std::string& line) {
                                                       // The server calls this from its own threads, while
                                                       // the vector belongs to the test.
                                                       const std::lock_guard lock(logging);
                                                       logged.push_back(line);
                                                   },
                                               .limits = {.uploadBytes = 30 << 20}});
    ann = server->CreateUser("ann");
    const Json policy = Objects("signed_policies?ext=png&count=1&_access_token=" + ann.token).at(0);
    Response upload;
    {
        // The disk is full only within this block, so the checks after it run with room again.
        const zelto::FullDisk full;
        upload = Upload({{"key", policy["key"]},
                         {"policy", policy["policy"]},
                         {"signature", policy["signature"]},
                         {"AWSAccessKeyId", Setting("prodAwsKey")},
                         {"file", std::string(20 << 20, 'x')}});
    }
    EXPECT_EQ(upload.status, 503);
    EXPECT_THAT(upload.Body().value("error", ""), testing::HasSubstr("disk is full"));
    // Asserted, not merely expected, because the next check reads the first element.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_THAT(logged[0], testing::AllOf(testing::StartsWith("POST /storage/"),
                                          testing::HasSubstr((folder / "sandbox.db").string())));
    // The failed upload leaves no part of the file behind under its key.
    EXPECT_EQ(Get("/storage/" + policy["key"].get<std::string>()).status, 404);
    EXPECT_EQ(Get("/api" + ann.href).status, 200) << "with room again, it goes on";

    // The server must let go of the database before it is overwritten. Its log function also
    // refers to the vector and the mutex of this test, so it has to end before they do.
    server.reset();
    // The temporary stream is closed at the end of the statement, so all 8192 bytes are in the
    // file before the next start reads it.
    std::ofstream(folder / "sandbox.db", std::ios::trunc) << std::string(8192, '?');
    EXPECT_THAT([&] { Sandbox({.dataDir = folder}); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr((folder / "sandbox.db").string()), testing::HasSubstr("not a database"))));
}

TEST_F(HostingTest, AStartOnAFolderThatCannotBeWrittenNamesItAndWhy) {
    namespace fs = std::filesystem;
    const fs::path readOnly = folder / "read-only";
    fs::create_directories(readOnly);
    // The owner may list and enter the folder but not create anything in it.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    std::ofstream(folder / "file") << "not a folder";
    const bool deniable = access(readOnly.c_str(), W_OK) != 0;  // Not so for root.

    // In turn: a file stands where a parent folder is needed, the folder exists but takes no
    // files, and the folder cannot be created in its parent.
    const std::pair<fs::path, std::string_view> starts[] = {
        {folder / "file" / "data", "Not a directory"},
        {readOnly, "Permission denied"},
        {readOnly / "data", "Permission denied"},
    };
    for (const auto& [dataDir, cause] : starts) {
        if (cause == "Permission denied" && !deniable) continue;
        EXPECT_THAT([&] { Sandbox({.dataDir = dataDir}); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr(dataDir.string() + ": the data folder cannot be written"),
                                       testing::HasSubstr(cause))));
    }
}

TEST_F(HostingTest, FaultsStrikeTheChosenRequests) {
    // The first matching request passes and the second is struck: "one" is stored, "two" gets the
    // 503.
    server->Inject({.pattern = "POST /api/users", .skip = 1, .status = 503});
    EXPECT_EQ(Rename("one").status, 200);
    EXPECT_EQ(Rename("two").status, 503);
    // Without a pattern it strikes the next request, whatever that is. A dropped request is not
    // carried out, so the handle is still "one".
    server->Inject({.kind = Fault::Kind::Drop});
    EXPECT_EQ(Rename("three").status, 0);
    EXPECT_EQ(Handle(), "one");
    // Here the request is carried out and only the answer is lost. The client sees status 0 in
    // both cases, and only the stored handle tells them apart.
    server->Inject({.kind = Fault::Kind::LoseReply});
    EXPECT_EQ(Rename("four").status, 0);
    EXPECT_EQ(Handle(), "four");
    // Refused requests are recorded too: index 1 is the second rename, the one that got the 503.
    EXPECT_EQ(server->Requests("POST /api/users").at(1).Field("handle"), "two");

    // The pattern is found in the event's key, as both events go to the same path. The body is
    // then no JSON, so Body() throws, on each attempt since the fault does not wear out.
    server->Inject({.pattern = "MSG_TEST", .kind = Fault::Kind::Rubbish, .times = Fault::kAlways});
    EXPECT_NO_THROW(Event("GET_MESSAGES_HISTORY"));
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(Event("MSG_TEST"), Json::parse_error);
}

TEST_F(HostingTest, AHeldRequestBlocksNeitherOthersNorTheEnd) {
    auto held = HeldRequest();
    // The fault has been used up by the held request, so a second one to the same path is
    // answered.
    EXPECT_EQ(Get("/probe").status, 200);
    EXPECT_EQ(held.wait_for(0s), std::future_status::timeout);
    server->ClearFaults();
    EXPECT_EQ(held.get().status, 200);

    held = HeldRequest();
    // Must return although a request is still held. That thread has already read `server`, since
    // HeldRequest waited for its request to arrive.
    server.reset();
    // Waits without reading the result, as the test makes no claim about what the client gets.
    held.wait();
}

TEST_F(HostingTest, EverythingItWritesIsTheOwnersAlone) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    // The folder is open to others to begin with, so the files have to be private by their own
    // permissions.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    server = std::make_unique<Sandbox>(Options{.dataDir = folder});
    server->CreateUser("bob");
    server->PutFile("bob.png", "portrait");
    // Fetching a cover leaves a drawing in the folder, which the loop then checks along with the
    // rest.
    ASSERT_EQ(Get("/storage/cover-brick-storm.png").status, 200);

    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files += entry.is_regular_file();
        EXPECT_EQ(entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << entry.path();
    }
    EXPECT_GE(files, 3) << "the database, the settings and a drawing";
}

TEST_F(HostingTest, FiveHundredTricklingClientsHoldNoWorkerAndAreCutAtTheDeadline) {
    constexpr auto kDeadline = 1500ms;
    server = std::make_unique<Sandbox>(Options{.limits = {.requestDeadline = kDeadline}});
    std::vector<int> slow;
    // No blank line follows, so each request stays unfinished.
    for (int client = 0; client < 500; ++client) slow.push_back(Connection("GET /probe HTTP/1.1\r\n"));
    ASSERT_THAT(slow, testing::Each(testing::Ge(0)));
    // Taken after the last connection was made, so by this time plus the deadline each connection
    // has reached its own limit.
    const auto start = std::chrono::steady_clock::now();

    // Each sends a header line every quarter of a second, which would keep a limit on each read from striking.
    std::atomic<bool> done = false;
    std::thread trickle([&] {
        while (!done) {
            // MSG_DONTWAIT keeps one connection with a full buffer from holding up the others. The
            // 11 is the length of the header line with its line end.
            for (const int connection : slow) send(connection, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(250ms);
        }
    });
    // Lets the first lines go out. The three requests then have until 800 ms after the start, well
    // before the 1500 ms deadline, so the slow clients are still connected while they are
    // answered.
    std::this_thread::sleep_for(300ms);
    const auto asked = std::chrono::steady_clock::now();
    for (int request = 0; request < 3; ++request) EXPECT_EQ(Get("/probe").status, 200);
    const auto answered = std::chrono::steady_clock::now() - asked;
    EXPECT_LT(answered, 500ms);
    RecordProperty("three_requests_answered_ms",
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(answered).count()));
    done = true;
    // Joined before the sockets are closed below, or the thread would send on closed descriptors.
    trickle.join();

    int refused = 0;
    for (const int connection : slow) {
        // One end for all, a second past the deadline: time spent on one connection is taken off
        // the wait for the next.
        const auto left = start + kDeadline + 1s - std::chrono::steady_clock::now();
        pollfd reply{.fd = connection, .events = POLLIN};
        char text[64] = "";
        if (poll(&reply, 1, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count())) ==
                1 &&
            recv(connection, text, sizeof text - 1, 0) > 0)
            refused += std::string_view(text).starts_with("HTTP/1.1 408");
        close(connection);
    }
    EXPECT_EQ(refused, 500);
}

TEST_F(HostingTest, ARequestThatCouldBeReadInTwoWaysIsRefused) {
    constexpr std::string_view kOk = "HTTP/1.1 200 OK", kRefused = "HTTP/1.1 400 Bad Request";
    // Equal lengths given twice agree, so they pass. With 5 and 50, "hello" is either a whole body
    // or the start of a longer one, so the request is refused, as are a space before the colon and
    // a header folded onto a second line.
    const std::pair<std::string_view, std::string_view> requests[] = {
        {"Host: x\r\n\r\n", kOk},
        {"Host: x\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nhello", kOk},
        {"Host: x\r\nContent-Length: 5\r\nContent-Length: 50\r\n\r\nhello", kRefused},
        {"Host: x\r\nContent-Length: 5, 50\r\n\r\nhello", kRefused},
        {"Host : x\r\n\r\n", kRefused},
        {"Host: x\r\nAccept: one,\r\n two\r\n\r\n", kRefused},
    };
    for (const auto& [rest, status] : requests) {
        EXPECT_EQ(StatusLine("GET /probe HTTP/1.1\r\n" + std::string(rest)), status) << rest;
    }
}

TEST_F(HostingTest, SimultaneousPurchasesNeverOverdraw) {
    Authenticate(ann);
    std::vector<std::future<Json>> replies;
    for (int buyer = 0; buyer < 20; ++buyer) {
        replies.push_back(std::async(std::launch::async, [this] {
            return Event("PURCHASE_INTERNAL_4", {{"ITEM_REF", "shopPurchase_020"}});
        }));
    }
    // Ann has 30 gems and the item costs four: seven purchases take 28 and leave two, too few for
    // an eighth. Each brings one life. A future gives its value once, which suits a single pass.
    EXPECT_EQ(std::ranges::count_if(replies, [](auto& reply) { return !reply.get().contains("errors"); }), 7);
    EXPECT_EQ(server->Balance(ann.id, kGems), 2);
    EXPECT_EQ(server->Balance(ann.id, kLives), 5 + 7);
}

}  // namespace
}  // namespace sandbox
