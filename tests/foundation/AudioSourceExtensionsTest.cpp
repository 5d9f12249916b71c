/*
 * Checks that a callback comes once when a source falls silent, at once if it is silent already,
 * and not at all if the source is destroyed first.
 */
#include "foundation/AudioSourceExtensions.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

using ZeltoBuilder::Util::AudioSourceExtensions::AddOnDoneCallback;

using AudioSourceExtensionsTest = RuntimeTest;

TEST_F(AudioSourceExtensionsTest, CallsBackOnceWhenTheSourceIsSilent) {
    auto& source = Node::Create("Speaker").AddComponent<AudioSource>();
    // One channel with 100 samples at 100 a second lasts one second, so 0.9 seconds is too early
    // and 1.4 late enough.
    source.SetClip(AudioClip::Create("one second", {1, 100, std::vector<float>(100)}));
    int calls = 0;
    const auto count = [&](AudioSource&) { ++calls; };

    AddOnDoneCallback(&source, count);
    EXPECT_EQ(calls, 1);

    source.Play();
    AddOnDoneCallback(&source, count);
    RunFor(0.9);
    EXPECT_EQ(calls, 1);
    RunFor(0.5);
    EXPECT_EQ(calls, 2);

    source.Play();
    AddOnDoneCallback(&source, count);
    source.DestroyNow();
    RunFrames(2);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace zelto
