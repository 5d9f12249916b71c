/*
 * Drives the asset registry, the picture loader, the loading queue and the resource manager
 * against the sandbox server. One component plays every target role and writes down the calls it
 * gets, so a test can compare both what was asked and in which order. Requests only start work;
 * results show after the loads are finished or a task is awaited. Pictures are given different
 * widths to tell them apart, and the server's request log shows what was shared and what was
 * fetched again.
 */
#include "content/AssetServerTest.h"
#include "content/AssetsLoadingQueue.h"
#include "content/Pictures.h"
#include "content/gif/ZBGifDecoder.h"
#include "content/gif/ZBGifGlobalController.h"
#include "content/library/ResourceManager.h"
#include "platform/graphics/SpriteRenderer.h"
#include "server/records/ApiDataWexor.h"

namespace zelto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for every kind of behaviour, and notes what the registry asks of it.
struct Target final : Component, ISpriteTarget, IGifTarget, IGifPlayer, ISoundTarget, IBackgroundTarget {
    template <class Role>
    Ref<Role> As() {
        // Ref takes two pointers, and this one object serves for both.
        return {this, this};
    }
    // Leaves an empty list behind, so each check sees only the calls made since the last one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    SpriteRenderer* GetSpriteRenderer() const override { return GetComponent<SpriteRenderer>(); }
    void SetupPlaceholder() override { calls.push_back("placeholder"); }
    void ReportSize(Vec3 size) override { calls.push_back(fmt::format("size {:.3f}", size.x)); }
    void StartScaleIn() override { calls.push_back("scale in"); }
    void RebuildCollider() override { calls.push_back("collider"); }

    IGifPlayer& GifPlayer() override { return *this; }
    // Must be set before the bytes arrive: LoadFromBytes uses this id both for the shared decoder
    // and for the noted call.
    void SetAssetUUID(std::string id) override { playerId = id; }
    void SetPixelPerUnit(int pixels) override { pixelsPerUnit = pixels; }
    void CheckDecoder() override { calls.push_back("reuse"); }
    void LoadFromBytes(const Bytes& file) override {
        const auto decoder = std::make_shared<ZeltoBuilder::ZBGifDecoder>();
        decoder->ReadGif(file);
        decoder->ReadFrames();
        ZeltoBuilder::ZBGifGlobalController::I().CacheDecoder(decoder, playerId, true);
        // The sprite has the real width of the GIF but a height of one pixel, which is enough
        // because ReportSize notes only x.
        GetSpriteRenderer()->SetSprite(Sprite::Create(Texture::Create(decoder->GetFrameWidth(), 1), {}, pixelsPerUnit));
        calls.push_back("decode " + playerId);
    }

    const AudioClipPtr& Clip() const override { return clip; }
    void SetClip(AudioClipPtr value) override { clip = value; }
    const std::string& LastUUID() const override { return lastId; }
    void SetLastUUID(std::string id) override { lastId = id; }
    void Remove() override { calls.push_back("remove"); }

    void SetBackgroundImage(TexturePtr texture, const std::string& id) override {
        calls.push_back((texture ? "background " : "blank ") + id);
    }

    std::vector<std::string> calls;
    std::string playerId;
    std::string lastId;
    int pixelsPerUnit = 0;
    AudioClipPtr clip;
};

class AssetsManagerTest : public AssetServerTest {
protected:
    // LoadFromBytes dereferences the renderer found on the node, so it has to exist before any GIF
    // is requested. The target itself is already there, as member initialisers run before this
    // body.
    AssetsManagerTest() { target.GetNode().AddComponent<SpriteRenderer>(); }

    std::vector<std::string> Calls() {
        FinishLoads();
        return target.TakeCalls();
    }

    AssetsManager& registry = AssetsManager::I();
    Target& target = Node::Create("Object").AddComponent<Target>();
};

TEST_F(AssetsManagerTest, LoadedContentIsSharedUntilItsGameEnds) {
    Publish("lobby", Png(1));
    Publish("game", Gif(1));
    const AssetDataPtr lobby = Load("lobby", kImageFull).value();
    registry.SetGameMode(true);
    ASSERT_TRUE(Loads("game", kGif));
    AssetDataPtr again;
    // There is no wait before the check below, so content already loaded has to reach the callback
    // within the call itself. The other id passed here must not rename the shared record.
    registry.GetAssetData(
        "lobby", kImageFull, [&](const AssetDataPtr& asset) { again = asset; }, false, "other id");
    EXPECT_EQ(again, lobby);
    EXPECT_EQ(lobby->id, "lobby");

    registry.SetGameMode(false);
    // The GIF was loaded in game mode and goes when that mode ends; the lobby picture was loaded
    // before it and stays.
    EXPECT_FALSE(registry.GetAssetData("game", kGif));
    EXPECT_TRUE(registry.GetAssetData("lobby", kImageFull));
    EXPECT_THROW(registry.GetAssetData("lobby", kMaxNum), std::out_of_range);
}

TEST_F(AssetsManagerTest, FourAwaitedLoadsRunAtATimeAndFailuresGiveTheirPlaceBack) {
    // One more failure than there are places. If a failed load kept its place, four would use them
    // all up and the fifth would wait for good.
    for (int i = 0; i < 5; ++i)
        EXPECT_THROW(Await(registry.GetAssetDataAsync("no address", kFrame)), std::invalid_argument);
    std::vector<Task<AssetDataPtr>> loads;
    // Six loads for four places: "a" to "d" can start, while "e" and the second "a" wait. Five
    // different files make five downloads.
    for (const char* key : {"a", "b", "c", "d", "e", "a"}) {
        loads.push_back(registry.GetAssetDataAsync(server.PutFile(key, Png(1)), kTempPreview));
    }
    for (const auto& load : loads) EXPECT_TRUE(Await(load)->texture2D);
    EXPECT_EQ(Downloads(), 5u) << "the last one waited, and found its record filled";
}

TEST_F(AssetsManagerTest, OverlappingLoadsOfAPictureShareOneDownload) {
    const std::string address = server.PutFile("cover", Png(2));
    const std::string other = server.PutFile("other", Png(3));
    // The prefetch comes first and its result is not awaited, so the three loads below have to
    // join its download. With the other picture that makes two.
    Pictures::Prefetch(address, kProjectPreview);
    std::vector<Task<TexturePtr>> loads;
    for (int i = 0; i < 3; ++i) loads.push_back(Pictures::Load(address, kProjectPreview));
    loads.push_back(Pictures::Load(other, kProjectPreview));
    for (const auto& load : loads) ASSERT_TRUE(Await(load));
    EXPECT_EQ(Await(loads[0]), Await(loads[2]));
    // The other address, requested at the same time, must not be given the shared picture, which
    // is 2 wide.
    EXPECT_EQ(Await(loads[3])->Width(), 3);
    EXPECT_EQ(Downloads(), 2u);

    // Once it is over, a picture that its group does not keep is downloaded again; one that cannot be had is none.
    registry.ClearAssetData(address, kProjectPreview);
    EXPECT_TRUE(Await(Pictures::Load(address, kProjectPreview)));
    EXPECT_EQ(Downloads(), 3u);
    EXPECT_FALSE(Await(Pictures::Load("no address", kProjectPreview)));
}

TEST_F(AssetsManagerTest, ABatchLoadsGameAssetsOnly) {
    Publish("picture", Png(1));
    Publish("gif", Gif(1));
    Publish("sound", Ogg("tap"));
    ZeltoBuilder::ApiDataWexor game;
    // The sound listed here is "other", which is not published. CheckCache still turns true at the
    // end, so an absent sound does not count against a game.
    game.data = R"({"Starting Scene": "One", "Scenes": [{"Scene Name": "One", "Assets": [
        {"Asset Type": "Sprite", "Asset UUID": "picture"}, {"Asset Type": "Gif", "Asset UUID": "gif"},
        {"Asset Type": "Sound", "Asset UUID": "other"}]}]})";
    EXPECT_FALSE(AssetsManager::CheckCache(game));

    std::vector<std::string> arrived;
    // The empty id still gets a callback, with a record whose id is empty. The user icon is no
    // game asset and gets none, which leaves four arrivals from five entries.
    registry.GetAssetsData({{"picture", kImageFull}, {"gif", kGif}, {"sound", kAudio}, {"", kGif}, {"icon", kUserIcon}},
                           false, [&](const AssetDataPtr& asset) { arrived.push_back(asset->id); });
    // A batch without a callback has to be accepted, even for a picture that the first batch has
    // also asked for.
    registry.GetAssetsData({{"picture", kImageFull}}, false, nullptr);
    FinishLoads();
    // Loads may finish in any order, so the order of arrival is left open.
    EXPECT_THAT(arrived, testing::UnorderedElementsAre("", "picture", "gif", "sound"));
    EXPECT_TRUE(AssetsManager::CheckCache(game));
}

TEST_F(AssetsManagerTest, PicturesReachTheirTargets) {
    Publish("picture", Png(150));
    registry.GetSprite(target.As<ISpriteTarget>(), "picture", true, true);
    // 150 pixels are reported as 0.5, which is 300 pixels to the unit.
    EXPECT_THAT(Calls(), ElementsAre("size 0.500", "collider", "scale in"));
    registry.GetBackground(target.As<IBackgroundTarget>(), "picture");
    // An unknown background is reported too, with its id and a null texture, so the target can
    // blank itself.
    registry.GetBackground(target.As<IBackgroundTarget>(), "unknown");
    EXPECT_THAT(Calls(), ElementsAre("background picture", "blank unknown"));

    for (const char* id : {"", "unknown"}) {
        registry.GetSprite(target.As<ISpriteTarget>(), id, true, true);
        registry.GetGif(target.As<IGifTarget>(), id, true, true);
        // One placeholder comes from the sprite and one from the GIF. No size, collider or
        // scale-in call may follow when there is nothing to show.
        EXPECT_THAT(Calls(), ElementsAre("placeholder", "placeholder"));
    }
}

TEST_F(AssetsManagerTest, AGifIsDecodedOnceAndReportsATenthOfItsSize) {
    Publish("gif", Gif(150));
    registry.GetGif(target.As<IGifTarget>(), "gif", true, true);
    // The same 150 pixels that a still picture reports as 0.5 give 0.05 here.
    EXPECT_THAT(Calls(), ElementsAre("decode gif", "size 0.050", "scale in"));
    registry.GetGif(target.As<IGifTarget>(), "gif", false, false);
    // The first request left its decoder in the global controller under "gif", so the target is
    // told to reuse it and gets no bytes. With both flags off there is no scale-in either.
    EXPECT_THAT(Calls(), ElementsAre("reuse", "size 0.050"));
}

TEST_F(AssetsManagerTest, ALateGifIsNotSharedUnderALaterRequestsId) {
    Publish("first", Gif(1));
    Publish("second", Gif(2));
    registry.GetGif(target.As<IGifTarget>(), "first", false, false);
    // The second request is made before the first file has come. If the player kept the later id,
    // the first file would be noted as "decode second" and cached for others under the wrong id.
    registry.GetGif(target.As<IGifTarget>(), "second", false, false);
    // Size reports and the order of the two files are left open.
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"decode first", "decode second"}));
}

TEST_F(AssetsManagerTest, AMissingSoundRemovesATargetWithoutAClipAndSilencesOneWithABuiltInClip) {
    registry.GetSound(target.As<ISoundTarget>(), "");
    // An empty id leaves the target alone, while an id that cannot be found removes it.
    EXPECT_THAT(Calls(), IsEmpty());
    registry.GetSound(target.As<ISoundTarget>(), "unknown");
    EXPECT_THAT(Calls(), ElementsAre("remove"));

    target.clip = ResourceManager::GetSfx("coin");
    registry.GetSound(target.As<ISoundTarget>(), "unknown");
    EXPECT_THAT(Calls(), IsEmpty());
    // With a clip of its own the target stays, but the clip is cleared and the id that failed is
    // remembered.
    EXPECT_EQ(target.clip, nullptr);
    EXPECT_EQ(target.lastId, "unknown");

    Publish("sound", Ogg("tap"));
    registry.GetSound(target.As<ISoundTarget>(), "sound");
    FinishLoads();
    // The target holds the registry's own clip, not a copy.
    EXPECT_EQ(target.clip, registry.GetAssetData("sound", kAudio)->audioClip);
    EXPECT_EQ(target.lastId, "sound");
}

TEST_F(AssetsManagerTest, LoadsOutliveTheirTargets) {
    registry.GetSprite(target.As<ISpriteTarget>(), "a", true, true);
    registry.GetGif(target.As<IGifTarget>(), "b", true, true);
    registry.GetSound(target.As<ISoundTarget>(), "c");
    registry.GetBackground(target.As<IBackgroundTarget>(), "d");
    // Destroyed while the four loads are under way, so their callbacks run without a target. The
    // reference must not be used after this line.
    target.GetNode().DestroyNow();
    FinishLoads();
    // Proves that all four kinds of request went out, so the test cannot pass by loading nothing.
    EXPECT_EQ(server.Requests("/api/assets").size(), 4u);
}

TEST_F(AssetsManagerTest, TheQueueLoadsWhatIsStillWanted) {
    auto& queue = ZeltoBuilder::AssetsLoadingQueue::I();
    for (const char* key : {"a", "b", "c", "d", "e", "f", "a"})
        queue.AddAssetDataToQueue(server.PutFile(key, Png(1)), kTempPreview, false);
    // Entries are found by address and group, and putting the file again gives the same address.
    // Seven entries name six files; without "b" five are left to download.
    queue.DelAssetDataFromQueue(server.PutFile("b", Png(1)), kTempPreview);
    RunFor(1);
    EXPECT_EQ(Downloads(), 5u);
    EXPECT_THAT(server.Requests("/storage/b"), IsEmpty());
}

TEST_F(AssetsManagerTest, RegisteredPicturesAreDownloadedUntilOneArrives) {
    EXPECT_FALSE(Await(ResourceManager::GetPrizeItemSpriteAsync("prize_1")));
    ResourceManager::AddPrizeItemReference("prize_1", "no address");
    EXPECT_FALSE(Await(ResourceManager::GetPrizeItemSpriteAsync("prize_1")));
    ResourceManager::AddPrizeItemReference("prize_1", server.PutFile("prize", Png(4)));
    // The fault hits one request: the same call fails once and then succeeds below with nothing
    // else changed.
    server.Inject({.pattern = "/storage/"});
    EXPECT_FALSE(Await(ResourceManager::GetPrizeItemSpriteAsync("prize_1")));

    const SpritePtr sprite = Await(ResourceManager::GetPrizeItemSpriteAsync("prize_1"));
    ASSERT_TRUE(sprite);
    ResourceManager::AddPrizeItemReference("prize_1", server.PutFile("newer", Png(5)));
    // Once a sprite has arrived it is kept, and a newer address for the same prize is not
    // followed.
    EXPECT_EQ(Await(ResourceManager::GetPrizeItemSpriteAsync("prize_1")), sprite);

    ResourceManager::AddMissionCoverReferences(2, server.PutFile("cover", Png(6)));
    EXPECT_EQ(Await(ResourceManager::GetMissionCoverSpriteAsync(2))->PixelSize().x, 6);
}

}  // namespace
}  // namespace zelto
