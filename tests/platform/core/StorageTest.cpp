/*
 * Tests what is left on disk when a run ends normally, is killed, meets damage or finds no room,
 * and how settings and resources are read. Many cases follow one path: plant something in the data
 * or temporary folder, restart the runtime, then check both what a service returns and what lies
 * on disk. Services belong to the current run, so they are fetched again after a restart rather
 * than kept by reference. RecordsOf turns the reading of a kept list into one line of text, which
 * the salvage tests compare with the expected ids.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <csignal>
#include <functional>
#include <random>

#include "platform/core/FileTrouble.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/KeptRecords.h"
#include "platform/core/Preferences.h"
#include "platform/core/Resources.h"
#include "platform/core/Services.h"
#include "platform/core/Settings.h"
#include "platform/core/Strings.h"
#include "support/FullDisk.h"
#include "support/RuntimeTest.h"

namespace zelto {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using StorageTest = RuntimeTest;

TEST_F(StorageTest, PreferencesKeepTheirKindsAcrossRestarts) {
    // The length is given because the text holds a NUL byte, where a plain C string would end: 9
    // characters, the NUL and the two UTF-8 bytes of é make 12. The quote and parenthesis would
    // break a query that had the value pasted into it.
    const std::string text("5'); DROP\0é", 12);
    Service<Preferences>().SetInt("count", -3);
    Service<Preferences>().SetFloat("volume", 1);
    Service<Preferences>().SetString("name", text);
    Service<Preferences>().SetInt("gone", 1);
    // Puts a frame between setting and deleting "gone", so the deletion has to undo a value of an
    // earlier frame.
    RunFrame();
    Service<Preferences>().DeleteKey("gone");
    RestartRuntime();

    Preferences& preferences = Service<Preferences>();
    EXPECT_EQ(preferences.GetInt("count"), -3);
    EXPECT_EQ(preferences.GetFloat("volume"), 1);
    // A value of another kind counts as absent: "volume" was stored as a float, so asking for an
    // int yields the fallback 9 and not a converted 1.
    EXPECT_EQ(preferences.GetInt("volume", 9), 9);
    EXPECT_EQ(preferences.GetString("name"), text);
    EXPECT_FALSE(preferences.HasKey("gone"));
    for (const auto& entry : fs::directory_iterator(Service<Folders>().data)) {
        // The comparison is exact: whatever lies in the folder at this moment must have mode 0600,
        // including files that the open database keeps beside it.
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }

    preferences.DeleteAll();
    // The restart shows that the deletion reached the disk and not just the values in memory.
    RestartRuntime();
    EXPECT_FALSE(Service<Preferences>().HasKey("count"));
}

TEST_F(StorageTest, AKilledProcessLeavesItsLastFlush) {
    const auto writeAndDie = [] {
        Service<Preferences>().SetInt("flushed", 1);
        Service<Preferences>().Flush();
        Service<Preferences>().SetInt("flushed", 2);
        std::raise(SIGKILL);
    };
    // EXPECT_EXIT runs the call in a child process, so neither value enters the memory of this
    // one. The 1 read afterwards can come only from the child's flush; the 2 was set after it and
    // died with the child.
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Service<Preferences>().GetInt("flushed"), 1);
}

TEST_F(StorageTest, AKillInTheMiddleOfWritingLeavesPreferencesAndFilesWhole) {
    const fs::path cached = Service<Folders>().data / "picture", kept = Service<Folders>().data / "pending.json";
    // One letter per round makes a mixture of two rounds visible: round 0 is 100,000 times 'a',
    // and round 27 is 'b', as 27 % 26 is 1. The size gives a kill more chance to land inside a
    // write.
    const auto contentOf = [](int round) { return std::string(100'000, static_cast<char>('a' + round % 26)); };
    Service<Preferences>().SetString("userToken", "token");
    Files::WriteText(cached, contentOf(0));
    Files::Keep(kept, contentOf(0));

    // In microseconds, from 0.3 ms to 30 ms, so that the kills fall at different points of the
    // loop.
    for (const useconds_t lifetime : {300, 1'000, 3'000, 10'000, 30'000}) {
        RestartRuntime();
        const auto writeUntilKilled = [&] {
            Preferences& preferences = Service<Preferences>();
            // The timer sends SIGALRM, and the handler turns it into SIGKILL, which cannot be
            // caught and leaves no chance to tidy up. The handler has to be in place before the
            // timer starts, or an early alarm would end the child with the wrong signal.
            std::signal(SIGALRM, [](int) { std::raise(SIGKILL); });
            ualarm(lifetime, 0);
            for (int round = 1;; ++round) {
                // Both keys get the same number before one flush, so finding them different later
                // would mean that half a flush was kept.
                preferences.SetInt("first", round);
                preferences.SetInt("second", round);
                preferences.Flush();
                Files::WriteText(cached, contentOf(round));
                Files::Keep(kept, contentOf(round));
            }
        };
        EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGKILL), "");

        RestartRuntime();
        EXPECT_EQ(Service<Preferences>().GetString("userToken"), "token");
        EXPECT_EQ(Service<Preferences>().GetInt("first"), Service<Preferences>().GetInt("second"));
        for (const fs::path& file : {cached, kept}) {
            // The first letter tells which round the file should hold, so 'c' stands for round 2,
            // and the whole content must match that round. A missing file fails in value() and an
            // empty one in at(0). EXPECT_TRUE keeps a failure from printing 100,000 letters twice.
            const std::string content = Files::ReadText(file).value();
            EXPECT_TRUE(content == contentOf(content.at(0) - 'a')) << file;
        }
    }
}

TEST_F(StorageTest, DamagedPreferencesAreSetAsideAndStartAfresh) {
    const fs::path file = Service<Folders>().data / "preferences.db";
    // Both rounds use the same folder, and what the first set aside is still there in the second.
    // The second file must not replace it, hence ".damaged-2".
    for (const auto& [damage, content, aside] : {std::tuple{"rubbish", std::string(5000, 'x'), ".damaged"},
                                                 std::tuple{"it is empty", std::string(), ".damaged-2"}}) {
        SCOPED_TRACE(damage);
        // The run ends before the file is overwritten, so that no open Preferences works on it and
        // the next start is what meets the damage.
        EndRuntime();
        Files::WriteText(file, content);
        RestartRuntime();
        // In the second round this also shows that the 1 saved in the first is not carried over.
        EXPECT_FALSE(Service<Preferences>().HasKey("new"));
        EXPECT_THAT(Logged(LogLevel::Error), testing::Contains(HasSubstr("was set aside as " + file.string() + aside)));
        EXPECT_EQ(Files::ReadText(file.string() + aside), content);
        Service<Preferences>().SetInt("new", 1);
        RestartRuntime();
        EXPECT_EQ(Service<Preferences>().GetInt("new"), 1) << "the new file keeps what is set";
    }
    // A file of no bytes is reported as damage rather than taken for a first start.
    EXPECT_THAT(Logged(LogLevel::Error), testing::Contains(HasSubstr("is damaged (it is empty)")));
    ExpectError("was set aside");
}

TEST_F(StorageTest, OnAFullDiskTheSavedPreferencesAreReadAndChangesLastTheRun) {
    Service<Preferences>().SetString("userToken", "token");
    // Ends the run that set the token, so that the reads below have to find it on disk.
    RestartRuntime();
    {
        // The scope of this object is the time for which the disk is full; the checks after the
        // block run with room again.
        const FullDisk full;
        ExpectError("changes of the preferences will not be kept");
        RestartRuntime();
        Preferences& preferences = Service<Preferences>();
        EXPECT_EQ(preferences.GetString("userToken"), "token");
        EXPECT_FALSE(preferences.CanSave());
        preferences.SetString("userToken", "later");
        preferences.Flush();
        EXPECT_EQ(preferences.GetString("userToken"), "later");
        // Ends the run that holds "later" while the disk is still full. Were it to end after the
        // block, it might yet save the value, and the last check could no longer expect "token".
        RestartRuntime();
    }
    EXPECT_TRUE(Service<Preferences>().CanSave());
    EXPECT_EQ(Service<Preferences>().GetString("userToken"), "token");
}

TEST_F(StorageTest, AFailedWriteSaysSoAndLeavesNothingBehind) {
    const fs::path folder = TempFolder() / "files";
    // The missing parent folders are made as well, so the folder now holds two entries: "taken"
    // and "taken/file".
    ASSERT_TRUE(Files::WriteText(folder / "taken/file", "kept"));

    EXPECT_FALSE(Files::WriteText(folder / "taken", "over a folder"));
    EXPECT_FALSE(Files::WriteText(folder / "taken/file/below", "under a file"));
    EXPECT_FALSE(Files::Read(folder / "taken"));
    // Counts entries at any depth. A count that is still 2 means that the failed writes left
    // neither a draft nor a half-made file.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder), {}), 2);
}

TEST_F(StorageTest, AKeptFileThatFindsNoRoomStaysAsItWasWithNoDraftBehind) {
    const fs::path folder = TempFolder() / "kept";
    ASSERT_TRUE(Files::Keep(folder / "pending.json", "before"));
    {
        const FullDisk full;
        EXPECT_FALSE(Files::Keep(folder / "pending.json", std::string(100'000, 'x')));
        EXPECT_FALSE(Files::Keep(folder / "other.json", "new"));
        // Empty content replaces "before" even now. The next write needs room and fails, which is
        // why the file ends up empty and holds neither "before" nor "after".
        EXPECT_TRUE(Files::Keep(folder / "pending.json", "")) << "what needs no room is still written";
        EXPECT_FALSE(Files::Keep(folder / "pending.json", "after"));
    }
    EXPECT_EQ(Files::ReadText(folder / "pending.json"), "");
    // The one entry is "pending.json" itself: "other.json" was not made, and no draft remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

/// Another user, as root can make one.
constexpr uid_t kStranger = 4321;

TEST_F(StorageTest, AKeptFileThatIsNotThePlayersAloneIsSetAsideUnreadAndAFolderOrPipeIsDamage) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const fs::path data = Service<Folders>().data, file = data / "entries.json", elsewhere = TempFolder() / "outside";
    // Sound JSON with one record, so that reading it by mistake would show up as a record instead
    // of being hidden by a parse error.
    const std::string planted = R"({"actions": [{"id": "planted"}]})";
    ASSERT_TRUE(Files::CreateFolder(data));
    Files::WriteText(elsewhere, planted);
    struct Case {
        const char* what;
        std::function<void()> plant;
        /// Set aside as another user's, or else the damage that it reads with.
        bool isForeign;
        std::string damage;
    };
    const auto withMode = [&](fs::perms mode) {
        // The mode is captured by value because the parameter is gone by the time the returned
        // function runs. The file and the text are locals of the test and outlive it, so
        // references to them will do.
        return [&, mode] {
            Files::WriteText(file, planted);
            fs::permissions(file, mode);
        };
    };
    // For the player's own regular files the line is drawn at writing: 0666 and 0620 make a file
    // foreign, while 0644 is accepted at the end of the test. Foreign files are moved aside and
    // give no damage text; a folder or a pipe stays where it is and is named as damage.
    const Case cases[] = {
        {"another user's",
         [&] {
             Files::WriteText(file, planted);
             ASSERT_EQ(chown(file.c_str(), kStranger, kStranger), 0);
         },
         true},
        {"the player's, that all can write", withMode(fs::perms(0666)), true},
        {"the player's, that the group can write", withMode(fs::perms(0620)), true},
        {"a link to a file of the player's", [&] { fs::create_symlink(elsewhere, file); }, true},
        {"a link to nothing", [&] { fs::create_symlink(TempFolder() / "nothing", file); }, true},
        {"a folder", [&] { fs::create_directory(file); }, false, "a folder"},
        {"a pipe", [&] { mkfifo(file.c_str(), 0600); }, false, "it is not a regular file"},
    };
    for (const Case& planting : cases) {
        SCOPED_TRACE(planting.what);
        // A new run starts with an empty FileTrouble, so the list checked below holds the file of
        // this case alone.
        RestartRuntime();
        // remove_all deletes a link itself and not its target, and it also copes with the folder
        // or pipe of an earlier case. The name with ".foreign" is freed too, or a leftover could
        // pass for the result of this case.
        fs::remove_all(file);
        fs::remove_all(file.string() + ".foreign");
        planting.plant();

        const KeptRecords kept = KeptRecords::Read(file, {.list = "actions", .key = "id"});
        EXPECT_TRUE(kept.records.empty()) << "nothing of it is read";
        EXPECT_EQ(kept.damage, planting.damage);
        // symlink_status looks at the link itself. A plain exists(file) would follow it and call a
        // link to nothing absent.
        EXPECT_EQ(fs::exists(fs::symlink_status(file)), !planting.isForeign);
        EXPECT_EQ(fs::exists(fs::symlink_status(file.string() + ".foreign")), planting.isForeign);
        EXPECT_EQ(Service<FileTrouble>().foreign, planting.isForeign ? std::vector{file} : std::vector<fs::path>());
    }
    EXPECT_EQ(Files::ReadText(elsewhere), planted) << "what a link led to is left alone";

    RestartRuntime();
    withMode(fs::perms(0644))();
    EXPECT_EQ(KeptRecords::Read(file, {.list = "actions", .key = "id"}).records.size(), 1u) << "others may read it";
}

TEST_F(StorageTest, ADataFolderOfAnotherUserOrOneSharedWithAllIsRefusedByName) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
    const fs::path data = Service<Folders>().data;
    // Each round makes the folder afresh with one file in it. Mode 01777 is open to all and has
    // the sticky bit, as /tmp usually does; it is refused although the player owns the folder.
    for (const auto& [what, mode, owner, problem] :
         {std::tuple{"another user's", fs::perms(0700), kStranger, "belongs to another user"},
          std::tuple{"shared", fs::perms(01777), geteuid(), "is shared"}}) {
        SCOPED_TRACE(what);
        RestartRuntime();
        fs::remove_all(data);
        ASSERT_TRUE(Files::CreateFolder(data));
        Files::WriteText(data / "device-id", std::string(32, 'a'));
        ASSERT_EQ(chown(data.c_str(), owner, owner), 0);
        fs::permissions(data, mode);
        EXPECT_THAT([] { DataFolder::Check(); }, ThrowsMessage<std::runtime_error>(
                                                     HasSubstr(data.string() + ": cannot be used as the data folder")));
        EXPECT_THAT([] { DataFolder::Check(); }, ThrowsMessage<std::runtime_error>(HasSubstr(problem)))
            << "and again, until it is mended";
        // The one entry is the "device-id" written above, so the check made no file of its own and
        // took none away.
        EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 1) << "nothing is made or moved there";
    }

    RestartRuntime();
    // This mode lacks the sticky bit of the last round. Such a folder of the player's own is not
    // refused but narrowed from 0777 to 0700, which is what owner_all means.
    fs::permissions(data, fs::perms(0777));
    DataFolder::Check();
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all) << "a folder of the player's own is closed";
}

TEST_F(StorageTest, PreferencesThatAreAFolderALinkOrOpenToOthersAreSetAsideAndStartAfresh) {
    const fs::path data = Service<Folders>().data, file = data / "preferences.db";
    const fs::path elsewhere = TempFolder() / "elsewhere.db";
    {
        // Preferences can also be opened on a path of one's own, apart from the service. The block
        // ends the object before its file is read below, so that signedIn is taken from a database
        // that is no longer open.
        Preferences outside(elsewhere);
        outside.SetString("userToken", "planted");
    }
    const std::string signedIn = Files::ReadText(elsewhere).value_or("");
    struct Case {
        const char* what;
        std::function<void()> plant;
        // What is added to the path of "preferences.db" to give the name under which the planted
        // thing must be found.
        const char* aside;
    };
    // What is set aside stays there between rounds, so the names depend on the order of the cases:
    // the link takes ".foreign", and the file open to all then becomes ".foreign-2". In the last
    // case there is no database, just a link in place of its log, so it is the log that moves, to
    // "-wal.foreign".
    const Case cases[] = {
        {"a folder", [&] { fs::create_directories(file / "inside"); }, ".damaged"},
        {"a link", [&] { fs::create_symlink(elsewhere, file); }, ".foreign"},
        {"open to all",
         [&] {
             Files::WriteText(file, signedIn);
             fs::permissions(file, fs::perms(0666));
         },
         ".foreign-2"},
        {"beside a link as its log", [&] { fs::create_symlink(TempFolder() / "log", file.string() + "-wal"); },
         "-wal.foreign"},
    };
    for (const Case& planting : cases) {
        SCOPED_TRACE(planting.what);
        // The run ends first, so that no open database is removed and replaced under it.
        EndRuntime();
        fs::remove_all(file);
        planting.plant();
        RestartRuntime();
        // The linked and the copied database both hold "planted" under this key, so an empty text
        // shows that neither was taken over.
        EXPECT_EQ(Service<Preferences>().GetString("userToken"), "");
        EXPECT_TRUE(Service<Preferences>().CanSave());
        EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + planting.aside)));
        EXPECT_TRUE(Service<Preferences>().WasSetAside() || !Service<FileTrouble>().foreign.empty()) << "and told";
        Service<Preferences>().SetInt("new", 1);
        Service<Preferences>().Flush();
        // The flush above comes first because the two companions must exist by now. A missing file
        // would fail this check, as its permissions are reported as unknown, which has the write
        // bits set.
        for (const char* companion : {"", "-wal", "-shm"}) {
            EXPECT_EQ(fs::status(file.string() + companion).permissions() &
                          (fs::perms::group_write | fs::perms::others_write),
                      fs::perms::none)
                << companion;
        }
        RestartRuntime();
        EXPECT_EQ(Service<Preferences>().GetInt("new"), 1) << "the new file keeps what is set";
        // The notice belongs to the run that set the file aside. The next one opens the new file
        // and has nothing to tell.
        EXPECT_FALSE(Service<Preferences>().WasSetAside()) << "once";
    }
    EXPECT_EQ(Preferences(elsewhere).GetString("userToken"), "planted") << "what a link led to is left alone";
    // Writing a log through the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(TempFolder() / "log")) << "nor made";
    ExpectError("is damaged (a folder) and was set aside");
}

TEST_F(StorageTest, TheDraftsOfADeadProcessGoAndDamagedFilesAreSetAsideWithoutReplacingEarlierOnes) {
    const fs::path folder = TempFolder() / "kept";
    // Each file holds its own name, which later tells which file went where. The two names with
    // six letters or digits after ".draft-" are removed as drafts; "note" has four and stays, next
    // to "pending.json".
    for (const char* name : {".draft-a1B2c3", ".draft-zzzzzz", ".draft-note", "pending.json"}) {
        Files::WriteText(folder / name, name);
    }
    Files::RemoveDrafts(folder);
    EXPECT_TRUE(fs::exists(folder / ".draft-note")) << "not a draft of ours";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);

    const fs::path file = folder / "pending.json";
    EXPECT_EQ(Files::SetAside(file), folder / "pending.json.damaged");
    Files::WriteText(file, "second");
    Files::WriteText(folder / "pending.json-wal", "its companion");
    // The companion moves under the same number as its file, to "pending.json.damaged-2-wal", so
    // that the pair still belongs together.
    EXPECT_EQ(Files::SetAside(file, {"-wal"}), folder / "pending.json.damaged-2");
    // The move has freed the name, so a folder can take it. SetAside then moves the folder just as
    // it moved the files.
    fs::create_directory(file);
    EXPECT_EQ(Files::SetAside(file), folder / "pending.json.damaged-3");
    EXPECT_FALSE(Files::SetAside(file)) << "nothing is there";

    EXPECT_EQ(Files::ReadText(folder / "pending.json.damaged"), "pending.json");
    EXPECT_EQ(Files::ReadText(folder / "pending.json.damaged-2"), "second");
    EXPECT_EQ(Files::ReadText(folder / "pending.json.damaged-2-wal"), "its companion");
    EXPECT_TRUE(fs::is_directory(folder / "pending.json.damaged-3"));
}

/// Each record's id as `KeptRecords` reads it from `text`, "-" for a stretch that is lost.
std::string RecordsOf(const fs::path& file, const std::string& text, bool isKeyLast = false) {
    Files::WriteText(file, text);
    std::vector<std::string> ids;
    for (const auto& record :
         KeptRecords::Read(file, {.list = "actions", .key = "id", .isKeyLast = isKeyLast}).records) {
        // An empty entry marks a lost stretch. A record that is no object has no id and is shown
        // as its JSON, so the number 7 gives "7".
        ids.push_back(!record ? "-" : record->IsObject() ? (*record)["id"].AsString() : record->Dump());
    }
    return fmt::format("{}", fmt::join(ids, " "));
}

TEST_F(StorageTest, OfAKeptListThatCannotBeReadWholeEachWholeRecordIsTaken) {
    const fs::path file = TempFolder() / "records.json";
    // Laid out to mislead a search that merely counts brackets: the first record nests an object
    // whose string holds "}]", the id of the second has an escaped quote and a bracket, and a bare
    // 7 stands between them.
    const std::string whole = R"({"actions": [{"id": "a", "n": [1, {"x": "}]"}]}, 7, {"id": "b\"]"}, {"id": "c"}]})";
    // These 13 characters are the record without its closing brace, which is left standing when
    // they are overwritten.
    const std::string second = whole.substr(whole.find("{\"id\": \"b"), 13);
    struct Case {
        const char* what;
        std::string text;
        const char* records;  ///< Each record's id, "-" for a stretch that holds none whole.
    };
    // The bare 7 is listed where the text parses as a whole; where records have to be picked out
    // of broken text, just the objects are taken. A record that is cut or garbled leaves "-", but
    // the second one, zeroed up to its brace, leaves no mark. The cut at 30 falls right after "n":
    // in the first record, which is lost although its id is whole, as isKeyLast is not set.
    const Case cases[] = {
        {"whole", whole, "a 7 b\"] c"},
        {"cut in the third", whole.substr(0, whole.find("\"c\"")), "a b\"] -"},
        {"cut in the first", whole.substr(0, 30), "-"},
        {"trailing junk", whole + "}junk", "a b\"] c"},
        {"nul bytes in the first", std::string(whole).replace(20, 8, std::string(8, '\0')), "- b\"] c"},
        {"nul bytes over the second", std::string(whole).replace(whole.find(second), 13, 13, '\0'), "a c"},
        {"nul bytes over the wrapping", std::string(whole).replace(0, 12, 12, '\0'), "a b\"] c"},
        {"a record that is no JSON", R"({"actions": [{"id": "a"}, {id: b}, {"id": "c"})", "a - c"},
        {"another list", R"({"scores": [{"id": "a"}], "more": {"deeper": [{"id": "b"}]}})", "a b"},
        {"a bare list", R"([{"id": "a"}, 7])", "a 7"},
        {"empty", "", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(RecordsOf(file, each.text), each.records);
        // Finding records does not make a file sound. The bare list and the list under another
        // name are valid JSON, yet they are reported as damage because they lack the expected
        // form.
        EXPECT_EQ(KeptRecords::Read(file, {.list = "actions", .key = "id"}).damage.empty(), each.text == whole);
    }
    // A writer that puts the id last lets the record that a cut ends be taken once its id is whole.
    const std::string idLast = R"({"actions": [{"n": 1, "id": "a"}, {"n": 2, "id": "b"}, {"id": "c", "n": 3}]})";
    // Ends the text right after the first place where the part occurs. For "b" in its quotes the
    // last record reads {"n": 2, "id": "b" with no closing brace, and b is still taken.
    const auto cutAfter = [&](const std::string& text) { return idLast.substr(0, idLast.find(text) + text.size()); };
    // A line break or NUL bytes after the whole id do no harm. The third record has its id first,
    // so a cut further on shows that more was to follow, and the record is lost.
    const std::pair<std::string, const char*> cuts[] = {
        {cutAfter("\"b\""), "a b"},      {cutAfter("\"b\"") + std::string("\n\0\0", 3), "a b"},
        {cutAfter("\"b"), "a -"},        {cutAfter("\"n\": 2"), "a -"},
        {cutAfter("\"n\": 3"), "a b -"}, {cutAfter("\"c\", \"n\""), "a b -"},
    };
    for (const auto& [text, records] : cuts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RecordsOf(file, text, true), records);
    }

    // A file that does not exist is no damage, so a first start raises no alarm; a folder in its
    // place is.
    EXPECT_EQ(KeptRecords::Read(TempFolder() / "missing.json", {.list = "actions", .key = "id"}).damage, "");
    EXPECT_EQ(KeptRecords::Read(TempFolder(), {.list = "actions", .key = "id"}).damage, "a folder");
}

TEST_F(StorageTest, ARunOfZerosCostsOnlyTheRecordsThatItCovers) {
    std::string text = "{\"actions\": [";
    std::vector<std::string> beyond;  // The ids of the records that begin after the zeros.
    constexpr std::size_t kZeroed = 4096;
    for (int number = 1; number <= 24; ++number) {
        const std::string id = fmt::format("r{:02}", number);
        // The size before appending is where this record begins. Record n takes 89 + 20n bytes, so
        // r16 begins at 3748 and is cut by the zeros, while r17 begins at 4157 and is the first
        // one beyond them. That leaves the eight records up to r24.
        if (text.size() >= kZeroed) beyond.push_back(id);
        // The id is the last key, as the isKeyLast passed below promises. The nested object before
        // it must not pass for a record.
        text += fmt::format(R"({{"kind": "purchase", "action": {{"itemRef": "shopPurchase_010", "pad": "{}"}}, )"
                            R"("id": "{}"}}{})",
                            std::string(number * 20, '.'), id, number < 24 ? ",\n" : "]}");
    }
    // Overwrites in place without changing the length, so the offsets worked out above still hold.
    text.replace(0, kZeroed, kZeroed, '\0');
    ASSERT_GE(beyond.size(), 8u);
    std::string ids = RecordsOf(TempFolder() / "records.json", text, true);
    if (ids.starts_with("- ")) ids.erase(0, 2);  // The record that the zeros cut, if anything of it is left.
    EXPECT_EQ(ids, fmt::format("{}", fmt::join(beyond, " ")));
}

TEST_F(StorageTest, RecordsAreFoundInMegabytesOfDamageAndAFileFarTooLargeIsNotRead) {
    const fs::path file = TempFolder() / "records.json";
    // That is 1,048,576 opening braces, each a possible start of a record. A search that read on
    // to the end from each of them would hardly finish.
    const std::string braces(1 << 20, '{');
    std::string noise(1 << 20, '\0');
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    std::string deep;
    // Wraps the record in 20,000 levels of objects, which is hard on a reader that calls itself
    // once per level.
    for (int level = 0; level < 20'000; ++level) deep += "{\"w\": ";
    deep += R"({"id": "a"})" + std::string(20'000, '}');
    // The b of the first text has no closing brace and is taken because its id comes last.
    const std::pair<std::string, const char*> cases[] = {
        {braces + R"({"id": "a"})" + braces + R"({"n": 1, "id": "b")", "a b"},
        {noise + R"({"id": "a"})" + noise + R"({"id": "b"})" + noise, "a b"},
        {deep, "a"},
    };
    for (const auto& [text, records] : cases) {
        std::string ids = RecordsOf(file, text, true);
        // How many stretches are lost depends on the noise, so their marks are dropped and the
        // gaps closed: "- a - b" becomes "a b".
        std::erase(ids, '-');  // Of the noise, whatever it held.
        EXPECT_EQ(fmt::format("{}", fmt::join(Strings::SplitNonEmpty(ids, " "), " ")), records);
    }

    // Grows the last file with zeros to 68,157,440 bytes. Its record is still inside, so the empty
    // result comes from the size and not from a lack of records.
    fs::resize_file(file, 65 << 20);
    const KeptRecords read = KeptRecords::Read(file, {.list = "actions", .key = "id"});
    EXPECT_TRUE(read.records.empty());
    EXPECT_THAT(read.damage, HasSubstr("65 MB"));
}

TEST_F(StorageTest, SettingsErrorsNameTheFileAndTheKeyButNoValue) {
    const fs::path file = TempFolder() / "settings.json";
    const auto fails = [](const char* text) { return ThrowsMessage<SettingsError>(HasSubstr(text)); };
    EXPECT_THAT([&] { Settings::Load(file); }, fails("settings.json: the settings file is missing"));

    // The string on the second line is never closed. The message may tell the line but must not
    // quote it, since a setting can be a secret.
    Files::WriteText(file, "{\n\"key\": \"secret");
    EXPECT_THAT([&] { Settings::Load(file); }, fails("settings.json: parse error at line 2"));
    EXPECT_THAT([&] { Settings::Load(file); }, testing::Not(fails("secret")));

    Files::WriteText(file, R"({"ab": {"lobby": 1.5, "store": 2}})");
    const Settings settings = Settings::Load(file);
    EXPECT_EQ(settings.Int("ab.store"), 2);
    // The fallback is for a missing key. A value that is there but of the wrong kind, such as 1.5,
    // throws instead of being rounded or replaced.
    EXPECT_EQ(settings.Int("ab.other", 4), 4);
    EXPECT_THAT([&] { settings.Int("ab.lobby"); }, fails("settings.json: \"ab.lobby\" must be a whole number"));
    EXPECT_THAT([&] { settings.RequiredText("url"); }, fails("\"url\" is missing"));
}

TEST_F(StorageTest, ASettingThatNothingReadsIsNamedInAWarning) {
    const Settings settings(Json::Parse(R"({"trace": true, "requestTimout": 5, "ab": {"store": 2}})"), "settings.json");
    // Reading a key is what marks it as known, so both reads have to come before the warning.
    // Reading "ab.store" also covers its parent "ab", which leaves one key to be named.
    settings.Bool("trace");
    settings.Int("ab.store");
    settings.WarnOfUnreadKeys();
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("settings.json: \"requestTimout\" is no setting")));
}

TEST_F(StorageTest, ResourcesAreFoundByNameOnlyAndLoadedOnce) {
    // Written out of order and with different extensions, which List sorts and strips. "Artists"
    // begins with "Art" but is another folder and must not be listed with it.
    for (const char* name : {"assets/Art/b.png", "assets/Art/a.svg", "assets/Artists/c.png", "outside.txt"}) {
        Files::WriteText(TempFolder() / name, name);
    }
    Resources resources(TempFolder() / "assets");

    EXPECT_THAT(resources.List("Art"), ElementsAre("Art/a", "Art/b"));
    EXPECT_THAT(resources.List("Art", {".png"}), ElementsAre("Art/b"));
    // The file exists, so it is the way out of the resource folder that is refused, first as a
    // relative and then as an absolute path.
    EXPECT_FALSE(resources.Find("../outside"));
    EXPECT_FALSE(resources.Find((TempFolder() / "outside").string()));

    const auto load = [&](const char* name) {
        // The loader makes a new object each time it is called, so two equal pointers below mean
        // that the second call was given the object of the first.
        return resources.Load<fs::path>(name, {},
                                        [](const fs::path& file) { return std::make_shared<fs::path>(file); });
    };
    EXPECT_EQ(load("Art/a")->extension(), ".svg");
    EXPECT_EQ(load("Art/a"), load("Art/a"));
    EXPECT_EQ(load("Art/z"), nullptr);
}

}  // namespace
}  // namespace zelto
