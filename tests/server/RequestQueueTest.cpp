/*
 * Follows version requests through the queue, from adding and sending to the reply callback. The
 * fixture's callback records each status in order, so the list shows both how often and when it
 * ran. Faults and prepared answers on the sandbox server bring about resends, timeouts and failing
 * callbacks.
 */
#include "server/rest/RequestQueue.h"

#include "server/rest/ApiRequest.h"
#include "support/server/SandboxTest.h"

namespace zelto::ZeltoBuilder {
namespace {

using testing::ElementsAre;

class RequestQueueTest : public SandboxTest {
protected:
    RestRequest Request() {
        // A request that ends without a reply is recorded as 0.
        return ApiRequest::GetVersion().OnReply(
            this, [this](const HTTPReply& reply) { statuses.push_back(reply ? reply->StatusCode() : 0); });
    }

    RequestQueue& queue = RequestQueue::I();
    std::vector<int> statuses;
};

TEST_F(RequestQueueTest, ResendsWithTheNextSendUntilAccepted) {
    AnswerNext("client_version", "{}", 500);
    AnswerNext("client_version", "{}", 202);
    queue.AddRequest(Request(), true);
    Settle();
    // Adding alone sends nothing; the request waits for Send().
    EXPECT_EQ(server.Count("client_version"), 0);

    // The replies are 500, 202 and then the sandbox's usual 200. Even 202 keeps the request
    // queued, the third send clears it, and the fourth finds nothing to send.
    for (int sends = 1; sends <= 4; ++sends) {
        queue.Send();
        Settle();
        EXPECT_EQ(queue.IsHasRequests(), sends < 3);
    }
    EXPECT_THAT(statuses, ElementsAre(500, 202, 200));
}

TEST_F(RequestQueueTest, AFailingCompletionIsLoggedAndItsRequestForgotten) {
    ExpectError("broken handler");
    AnswerNext("client_version", "{}", 500);
    queue.AddRequest(
        ApiRequest::GetVersion().OnReply(this, [](const HTTPReply&) { throw std::runtime_error("broken handler"); }),
        true);
    queue.Send();
    EXPECT_EQ(queue.RequestsInProcessing().size(), 1u);
    Settle();
    EXPECT_TRUE(queue.RequestsInProcessing().empty());
    EXPECT_FALSE(queue.IsHasRequests());
}

TEST_F(RequestQueueTest, NobodyIsCalledAfterRemovalOrTheOwnersEnd) {
    Request().SendQueued();
    queue.RemoveAll();
    {
        // The owner is destroyed at the end of this block, before Settle() delivers the reply, so
        // the callback must not run.
        struct Owner : Tracked {
        } owner;
        ApiRequest::GetVersion().OnReply(&owner, [](const HTTPReply&) { FAIL(); }).Send();
    }
    Settle();
    // Both requests still reach the server; only their callbacks are dropped.
    EXPECT_EQ(server.Count("client_version"), 2);
    EXPECT_TRUE(statuses.empty());
}

TEST_F(RequestQueueTest, AHeldRequestTimesOutWhileOthersAreAnswered) {
    server.Inject({.pattern = "client_version", .kind = sandbox::Fault::Kind::Hang});
    Request().SendQueued();
    // Stops one second short of the timeout, so the held request is still open while the second
    // gets its 200. The next two seconds pass the limit and add the 0.
    RunFor(HttpRequest::kDefaultTimeout - 1);
    Request().SendQueued();
    RunFrame();
    EXPECT_THAT(statuses, ElementsAre(200));

    RunFor(2);
    Request().SendQueued();
    RunFrame();
    EXPECT_THAT(statuses, ElementsAre(200, 0, 200));
}

}  // namespace
}  // namespace zelto::ZeltoBuilder
