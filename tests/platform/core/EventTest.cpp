/*
 * Changes an event, and even destroys it, from inside its own handlers to fix what a raise still
 * delivers. A handler removed meanwhile is skipped, and one added waits for the next raise. The
 * random number test stands by itself.
 */
#include "platform/core/Event.h"

#include "platform/core/Random.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

struct Listener : Tracked {
    void Hear(int value) { heard += value; }
    int heard = 0;
};

using EventTest = RuntimeTest;

TEST_F(EventTest, HandlersMayChangeTheEventWhileItIsRaised) {
    Event<int> event;
    Listener first, leaver, joiner, stayer;
    auto mortal = std::make_unique<Listener>();
    event.Subscribe(&first, [&](int) {
        event.Unsubscribe(&first);
        event.Unsubscribe(&leaver);
        event.Subscribe(&joiner, &Listener::Hear);
        // This listener dies while its own call is still to come, so the event must notice and
        // skip it.
        mortal.reset();
    });
    for (Listener* listener : {&leaver, mortal.get(), &stayer}) event.Subscribe(listener, &Listener::Hear);

    event.Raise(1);
    event.Raise(10);
    EXPECT_EQ(leaver.heard, 0);
    EXPECT_EQ(joiner.heard, 10);
    EXPECT_EQ(stayer.heard, 11);
}

TEST_F(EventTest, AHandlerMayThrowOrDestroyTheEvent) {
    ExpectError("boom");
    auto event = std::make_unique<Event<int>>();
    Listener last;
    event->Subscribe(this, [&](int) {
        // The raise is still running on this event, yet the remaining handler must hear the value
        // despite the exception.
        event.reset();
        throw std::runtime_error("boom");
    });
    event->Subscribe(&last, &Listener::Hear);
    event->Raise(1);
    EXPECT_EQ(last.heard, 1);
}

TEST(RandomTest, AWholeNumberRangeExcludesItsUpperBound) {
    Random random(7);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(random.Range(-2, 2));
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(3, 3), 3);
}

}  // namespace
}  // namespace zelto
