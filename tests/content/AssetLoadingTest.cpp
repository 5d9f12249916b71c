/*
 * Follows assets from their metadata through download, disk cache and decoding to the caller, with
 * the sandbox server as the source. Assets asked for by id go through one shared set of tests for
 * pictures, GIFs and sounds, while the later tests cover previews, plain addresses and offline
 * use. Each file encodes its version in something measurable, so a test can tell which copy it was
 * given. Download counts and the files in the cache folder show where that copy came from.
 */
#include "content/AssetServerTest.h"
#include "content/loading/AssetsLoader.h"
#include "foundation/MathUtils.h"
#include "platform/audio/AudioClip.h"
#include "server/ConnectionProxy.h"
#include "server/rest/ApiConsts.h"

namespace zelto {
namespace {

using sandbox::Fault;
using testing::IsEmpty;
using testing::SizeIs;

/// The routes by asset id, which pictures, GIFs and sounds share.
class AssetByIdTest : public AssetServerTest, public testing::WithParamInterface<AssetGroup> {
protected:
    const AssetGroup group = GetParam();

    /// Version 1 or 2 of a file of the group's kind.
    std::string File(int version) const {
        // The two sounds differ in length and the pictures in width, which is how LoadVersion
        // tells the versions apart after decoding.
        if (group == kAudio) return Ogg(version == 1 ? "tap" : "win");
        return group == kGif ? Gif(version) : Png(version);
    }

    /// Loads asset "a1" and answers its version; 0 if it has no content.
    int LoadVersion() {
        if (!Loads("a1", group)) return 0;
        const AssetDataPtr asset = AssetsManager::I().GetAssetData("a1", group);
        // A picture's width is its version number. For a sound the comparison adds 1 when it is
        // longer than half a second, which makes it version 2.
        return group == kAudio ? 1 + (asset->audioClip->Length() > 0.5f) : asset->texture2D->Width();
    }
};

TEST_P(AssetByIdTest, ComesFromTheServerThenTheCacheThenTheServerWhenThatIsNewer) {
    Publish("a1", File(1));
    EXPECT_EQ(LoadVersion(), 1);
    // The content changes but its date does not make it newer than the cached copy, so version 1
    // is still served and nothing is downloaded.
    Publish("a1", File(2));
    EXPECT_EQ(LoadVersion(), 1);
    EXPECT_EQ(Downloads(), 1u);

    Publish("a1", File(2), kFarAhead);
    EXPECT_EQ(LoadVersion(), 2);
    // Back at the earlier date, the server's file is older than the cached one and is left alone.
    Publish("a1", File(1));
    EXPECT_EQ(LoadVersion(), 2);
    EXPECT_EQ(Downloads(), 2u);
}

TEST_P(AssetByIdTest, FreshnessIsJudgedInUtcByTheClockTimeAsWritten) {
    TestClock().SetUtcOffset(std::chrono::hours(9));
    Publish("a1", File(1));
    ASSERT_EQ(LoadVersion(), 1);
    // The offset in the text is ignored. Two hours ago at -08:00 would really be six hours ahead
    // and so newer, but as written it is older, and the cached copy stays.
    Publish("a1", File(2), DateTime::UtcNow().AddHours(-2).ToString() + "-08:00");
    EXPECT_EQ(LoadVersion(), 1);
    // The reverse case: at +08:00 this moment is really six hours past, yet its clock time is
    // ahead, so the file is downloaded. The nine-hour offset of the device must not matter in
    // either case.
    Publish("a1", File(2), DateTime::UtcNow().AddHours(2).ToString() + "+08:00");
    EXPECT_EQ(LoadVersion(), 2);
}

TEST_P(AssetByIdTest, ABadDownloadFailsAndIsNotCached) {
    if (group == kAudio) ExpectError("Audio download failed while loading from 'http://");
    const std::string whole = File(1);
    // One file is no media at all and the other stops halfway. Neither may reach the cache, or
    // later loads would keep failing on it.
    std::vector<std::string> files{"<html>", whole.substr(0, whole.size() / 2)};
    // A GIF that breaks off after its first frame is sound enough to play.
    if (group != kGif) files.push_back(whole.substr(0, whole.size() - 14));
    for (const std::string& file : files) {
        Publish("a1", file);
        EXPECT_EQ(LoadVersion(), 0) << file.size();
        EXPECT_THAT(CachedFiles(group), IsEmpty());
    }
}

TEST_P(AssetByIdTest, ASpoiltCacheFileFailsOnlyOnce) {
    if (group != kImageFull) ExpectError(group == kGif ? "frames" : "Audio loaded is not ogg.");
    Publish("a1", File(1));
    ASSERT_EQ(LoadVersion(), 1);
    // The damaged file costs one failed load. The second load gets version 1 again, so the spoilt
    // copy cannot have been kept.
    Files::WriteText(CachedFiles(group).at(0), "spoilt");
    EXPECT_EQ(LoadVersion(), 0);
    EXPECT_EQ(LoadVersion(), 1);
}

TEST_P(AssetByIdTest, IsDeliveredWhenTheCacheCannotBeWritten) {
    // A file now sits where the group's folder should be, so the cache cannot be written. The
    // asset is still delivered and the failure only logged as a warning.
    Files::WriteText(Service<Folders>().data / ZeltoBuilder::AssetGroupExtension::GetString(group), "in the way");
    Publish("a1", File(1));
    EXPECT_EQ(LoadVersion(), 1);
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains(testing::HasSubstr("cannot write")));
}

TEST_P(AssetByIdTest, TheServerCannotNameALocalFile) {
    if (group == kAudio) ExpectError("WWW request returned an error");
    // The file is a valid asset, so a load that followed the file address would succeed. The
    // result of 0 therefore shows that the address was refused.
    Files::WriteText(TempFolder() / "private", File(1));
    Describe("a1", "file://" + (TempFolder() / "private").string());
    EXPECT_EQ(LoadVersion(), 0);
}

TEST_P(AssetByIdTest, MetadataThatMakesNoSenseCallsBackWithNull) {
    // An optional holding null means the callback came with no asset, while an empty optional
    // means it never came. The comparisons below depend on that difference.
    const std::optional<AssetDataPtr> null = AssetDataPtr();
    EXPECT_EQ(Load("unknown", group), null);
    Publish("a1", File(1), "yesterday");
    EXPECT_EQ(Load("a1", group), null);
    // Here the date is readable but the payload names no file.
    server.Patch("assets", "a1", R"({"updated_at": "2001-01-01T00:00:00", "payload": "{}"})");
    EXPECT_EQ(Load("a1", group), null);
}

TEST_P(AssetByIdTest, WithoutMetadataOnlyPicturesFallBackOnTheCache) {
    Publish("a1", File(1));
    ASSERT_EQ(LoadVersion(), 1);
    server.Inject({.pattern = "/api/assets", .times = Fault::kAlways});
    // When the metadata request fails, a full picture calls back with its cached copy. GIFs and
    // sounds do not call back at all, although their file is in the cache too.
    EXPECT_EQ(Load("a1", group).has_value(), group == kImageFull);
    EXPECT_EQ(LoadVersion(), group == kImageFull ? 1 : 0);
}

// The group's string becomes the suffix of the test name, which GoogleTest allows only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, AssetByIdTest, testing::Values(kImageFull, kGif, kAudio), [](const auto& kind) {
    return std::string(ZeltoBuilder::AssetGroupExtension::GetString(kind.param));
});

using AssetLoadingTest = AssetServerTest;

TEST_F(AssetLoadingTest, AGifTooLargeForItsFramesArrivesToPlayThoseThatFit) {
    // Each frame changes a single pixel, so the file stays small. Unpacked at four bytes a pixel,
    // a full frame takes 4 MiB and all 64 would take 256 MiB.
    const Bytes file = EncodeGif({1024, 1024, {0, 0xFFFFFF}, std::vector(64, GifImage{{0, 0, 1, 1}, {0}})});
    Publish("a1", std::string(AsText(file)));
    ASSERT_TRUE(Loads("a1", kGif));
    EXPECT_EQ(AssetsManager::I().GetAssetData("a1", kGif)->texture2D->Width(), 1024);
    EXPECT_THAT(CachedFiles(kGif), SizeIs(1));
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains(testing::HasSubstr("only those that fit will play")));
}

TEST_F(AssetLoadingTest, OfflineOnlyTheCacheIsAsked) {
    Publish("a1", Png(1));
    Publish("a2", Png(1));
    ASSERT_TRUE(Loads("a1", kImageFull));
    server.Inject({.pattern = "/probe", .times = Fault::kAlways});
    ConnectionProxy::I().Init(2, 1);
    // The state changes only after the probes have failed, so the loads below must wait for it.
    ASSERT_TRUE(RunUntil([] { return !ConnectionProxy::I().Connected(); }));

    EXPECT_TRUE(Loads("a1", kImageFull));
    // An asset that is not cached still calls back offline, with data that has no texture. The
    // request count below stays at the one made while online.
    EXPECT_FALSE(Load("a2", kImageFull).value()->texture2D);
    EXPECT_THAT(server.Requests("/api/assets"), SizeIs(1));
}

TEST_F(AssetLoadingTest, PicturesByAddressAreCachedByGroup) {
    const std::string url = server.PutFile("cover.png", Png(5));
    for (const AssetGroup group : {kProjectPreview, kTempPreview, kUserIcon, kOwnProjectPreview, kFrame}) {
        const bool isCached = group != kProjectPreview && group != kTempPreview;
        const std::size_t before = Downloads();
        EXPECT_TRUE(Loads(url, group));
        // Dropping the copy in memory forces the second load to go to the disk or the server.
        // Cached groups then need one download in all, the two preview groups need two.
        AssetsManager::I().ClearAssetData(url, group);
        EXPECT_TRUE(Await(AssetsManager::I().GetAssetDataAsync(url, group))->texture2D);
        EXPECT_EQ(Downloads() - before, isCached ? 1u : 2u);
        EXPECT_THAT(CachedFiles(group), SizeIs(isCached));
    }
    ZeltoBuilder::AssetsLoader::I().ClearAssetCache();
    EXPECT_THAT(CachedFiles(kFrame), IsEmpty());
}

TEST_F(AssetLoadingTest, APreviewComesFromTheImageAddress) {
    Publish("a1", Png(9));
    // The asset's own file is 9 wide and the preview file 2, so the width tells which address was
    // used.
    server.Patch("assets", "a1", Json::Object({{"image_url", server.PutFile("small", Png(2))}}).Dump());
    EXPECT_EQ(Await(AssetsManager::I().GetAssetDataAsync("a1", kImagePreview))->texture2D->Width(), 2);
}

TEST_F(AssetLoadingTest, ForcingProductionMovesPicturesToItsStorage) {
    server.PutFile("c.png", Png(1));
    // This host cannot be reached, so the picture can only arrive if the address was rewritten.
    // Just the file name, c.png, survives from the old one.
    Describe("a1", "https://staging.invalid/a/b/c.png");
    const AssetDataPtr asset = Load("a1", kImageFull, true).value();
    EXPECT_EQ(asset->url, ZeltoBuilder::ApiConsts::AwsUrl(true) + "c.png");
    EXPECT_TRUE(asset->texture2D);
}

TEST_F(AssetLoadingTest, AnIdCannotLeaveTheCacheFolder) {
    const auto outside = Service<Folders>().data / "outside.png";
    Files::WriteText(outside, Png(7));
    // Used as a file name, this id would lead out of the group's folder to the 7 wide picture. The
    // width of 1 shows that it was not read, and the cached file is named by the id's hash
    // instead.
    const auto asset =
        Await(AssetsManager::I().GetAssetDataAsync(server.PutFile("p", Png(1)), kFrame, false, "../outside"));
    EXPECT_EQ(asset->texture2D->Width(), 1);
    EXPECT_EQ(CachedFiles(kFrame).at(0).stem(), MathUtils::GetHash("../outside"));

    // Clearing must use the same hashed name: the cached copy goes, while the file outside keeps
    // its content.
    AssetsManager::ClearCache("../outside", kFrame, "png");
    EXPECT_FALSE(AssetsManager::AssetCached("../outside", kFrame, ".png"));
    EXPECT_EQ(Files::ReadText(outside), Png(7));
}

}  // namespace
}  // namespace zelto
