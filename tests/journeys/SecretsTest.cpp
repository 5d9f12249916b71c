/*
 * Signs a player in, provokes failing requests and then searches what the app leaves behind for
 * its secrets. The session comes first, so that log and cache have something in them; then the
 * secrets are gathered, the runtime is ended, and the log and the files are read.
 */
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Strings.h"
#include "server/UserData.h"
#include "support/app/SignInJourneyTest.h"
#include "ui/windows/Windows.h"

namespace zelto {
namespace {

namespace fs = std::filesystem;

using SecretsTest = SignInJourneyTest;

TEST_F(SecretsTest, NoLogCacheOrReportHoldsOneAndTheFilesAreTheOwnersOnly) {
    AllowError("");
    ServeTinyGame(7);
    StoreSignedInPlayer();
    UserData::I().ClearAllData();
    LaunchToSignIn();
    ui.Tap("Get started");
    EnterNumber(player.phone.substr(2));
    const std::string code = server.SmsCode(player.phone);
    EnterCode(code);
    WaitForLobby();

    Windows::Open(WindowNames::kLeaderboardScreen);  // Its avatars go into the cache.
    Settle();

    // Failures too, since those are what gets logged and reported.
    server.Inject({.pattern = "PATCH /api/scores"});
    server.Inject({.pattern = "GET_CONFIGS_AND_INFOS_4", .kind = sandbox::Fault::Kind::Drop});
    OpenPlayScene(PlayTypes::Official, "cloud-hopper-1");
    PlayRun();
    ui.Tap("Leave");
    ui.Tap("Love it");
    WaitForLobby();

    // Four digits can turn up anywhere by chance, so the code is looked for as a quoted value.
    std::vector<std::string> secrets = {UserData::I().UserToken(), '"' + code + '"'};
    for (const char* key : {"prodAppKey", "prodAwsKey", "prodVerificationKey", "prodVerificationSecret", "serviceToken",
                            "testUserPass"}) {
        secrets.push_back(server.AppSettings().RequiredText(key));
    }
    // The folders are asked for while the runtime still stands, since the next step ends it.
    const Folders folders = Service<Folders>();
    EndRuntime();

    std::map<std::string, std::string> texts;
    for (const LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        texts["the log"] += Strings::Join(Logged(level), "\n");
    for (const fs::path& folder : {folders.data, folders.cache}) {
        if (!fs::exists(folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            // Masks out the owner's bits, so what is left belongs to group or others: 0600 leaves
            // nothing, while 0640 leaves 0040 and fails. Folders and the preferences are held to
            // this too.
            EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
            // The prefix also covers files whose names go on after it. They are exempt from the
            // text search only.
            const bool isPreferences = entry.path().filename().string().starts_with("preferences.db");
            if (entry.is_regular_file() && !isPreferences) texts[entry.path()] = Files::ReadText(entry).value();
        }
    }
    for (const auto& [where, text] : texts) {
        for (const std::string& secret : secrets) EXPECT_FALSE(Strings::Contains(text, secret)) << where;
    }
}

}  // namespace
}  // namespace zelto
