/*
 * Sets up and holds the state that the sandbox's services share: the database, the generated keys,
 * the settings, the data files and a clock that can be moved ahead. The constructor opens the
 * database and loads the server record or makes a new one. MoveTo must follow once the port is
 * known, since the address, settings and contents are empty until then. The record "server" in
 * "meta" carries the port, keys and clock offset from one start to the next.
 */
#include "sandbox/world/World.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "sandbox/core/Crypto.h"
#include "sandbox/core/Text.h"

namespace sandbox {
namespace {

// The prefixes of setting names: GenerateKeys and Addresses write a setting for each, and IsKey
// accepts either one's.
constexpr const char* kEnvironments[] = {"prod", "dev"};

std::string UrlOf(int port) {
    return fmt::format("http://127.0.0.1:{}", port);
}

Json GenerateKeys() {
    const auto hex = [](int length) { return RandomText(kHexDigits, length); };
    Json keys;
    for (const std::string environment : kEnvironments) {
        keys[environment + "AwsKey"] = RandomText(kUpperCaseAndDigits, 20);
        keys[environment + "AppKey"] = RandomText(kLowerCaseAndDigits, environment == "prod" ? 40 : 34);
        keys[environment + "VerificationKey"] = fmt::format("{}-{}-{}-{}-{}", hex(8), hex(4), hex(4), hex(4), hex(12));
        keys[environment + "VerificationSecret"] = Base64(RandomText(kLowerCaseAndDigits, 16));
    }
    keys["serviceToken"] = RandomText(kUpperCaseAndDigits, 52);
    keys["pixelId"] = RandomText(kDigits, 15);
    keys["testUserPass"] = RandomText(kLowerCaseAndDigits, 20);
    keys["guestVerifyCode"] = RandomCode();
    return keys;
}

// Both environments get the same addresses, all on this server. The "{0}" in the admin address is
// left in the text for whoever uses the setting.
Json Addresses(const std::string& url) {
    Json addresses = {{"verificationUrl", url},
                      {"backendUrl", url + "/backend/"},
                      {"backendPreviewUrl", url + "/backend/"},
                      {"probeUrl", url + "/probe"},
                      {"exchangeRateUrl", url + "/rates/"},
                      {"webUrl", url + "/"},
                      {"pixelUrl", url}};
    for (const std::string environment : kEnvironments) {
        addresses[environment + "ApiUrl"] = url + "/api/";
        addresses[environment + "ApiUrlNew"] = url + "/api/";
        addresses[environment + "AwsUrl"] = url + "/storage/";
        addresses[environment + "AdminUser"] = url + "/admin/users/{0}";
    }
    return addresses;
}

/// Why nothing can be made in `folder`, as the system says it of the folder or of its nearest existing parent.
std::string WhyNotWritable(std::filesystem::path folder) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // Made absolute so that a relative path has parents to climb. If /data exists but /data/a does
    // not, /data/a/b ends at /data.
    folder = fs::absolute(folder, ignored);
    while (!fs::exists(folder, ignored) && folder.has_relative_path()) folder = folder.parent_path();
    // The climb may end at a plain file, in which nothing can be made whatever its permissions.
    if (!fs::is_directory(folder, ignored)) return std::strerror(ENOTDIR);
    return access(folder.c_str(), W_OK) != 0 ? std::strerror(errno) : "the system gives no reason";
}

/// Made for the owner alone before SQLite opens it, since SQLite gives its journals the database's permissions. The
/// folder must take new files, the journals among them: a start on one that cannot says so, and why.
std::filesystem::path DatabaseFile(const std::filesystem::path& dataDir) {
    namespace fs = std::filesystem;
    // Without a data folder no file is made, and the store is given an empty path.
    if (dataDir.empty()) return {};
    if (!zelto::Files::CreateFolder(dataDir) || access(dataDir.c_str(), W_OK) != 0) {
        throw std::runtime_error(
            fmt::format("{}: the data folder cannot be written: {}", dataDir.string(), WhyNotWritable(dataDir)));
    }
    const fs::path file = dataDir / "sandbox.db";
    // There is no O_TRUNC, so an existing database keeps its contents. The mode counts only when
    // the file is created.
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made < 0)
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", file.string(), std::strerror(errno)));
    close(made);
    std::error_code ignored;
    // Narrows a file that was there before with wider permissions. A failure here does not stop
    // the start.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
    return file;
}

// A new record is not stored here; MoveTo does that.
Json ServerRecord(Store& store) {
    if (auto stored = store.Get("meta", "server")) return *stored;
    return {{"_id", "server"},
            {"port", 0},
            {"clockOffset", 0},
            {"keys", GenerateKeys()},
            {"policyKey", RandomText(kHexDigits, 64)}};
}

}  // namespace

// Members are initialised in the order of their declaration, not of this list: store must stay
// declared before server, and server before clockOffset, as each is read for the next.
World::World(const Options& options)
    : store(DatabaseFile(options.dataDir)),
      random(options.seed.value_or(std::random_device()())),
      onSms(options.onSms),
      limits(options.limits),
      server(ServerRecord(store)),
      clockOffset(std::chrono::seconds(server.at("clockOffset").get<std::int64_t>())) {}

int World::LastPort() const {
    return server.at("port");
}

void World::MoveTo(int port) {
    url = UrlOf(port);
    // The closing slash keeps one port from matching the start of another, as 80 would in 8080.
    // The old port is needed here, so the record changes only afterwards.
    if (LastPort() != port) store.ReplaceEverywhere(UrlOf(LastPort()) + "/", url + "/");
    server["port"] = port;
    store.Put("meta", server);

    content = ReadData("world.json");
    arcade = ReadData("arcade.json");
    // Later updates win where names coincide: test accounts over keys, keys over addresses.
    settings = Addresses(url);
    settings.update(server.at("keys"));
    settings.update(content.at("testAccounts"));
}

// For "AppKey" it compares with "prodAppKey" and "devAppKey". Settings must hold both names, since
// at() throws for a missing one.
bool World::IsKey(const std::string& name, const std::string& secret) const {
    return std::ranges::any_of(kEnvironments, [&](const char* environment) {
        return SameSecret(settings.at(environment + name).get<std::string>(), secret);
    });
}

Time World::Now() const {
    // The system clock may tick finer than Time, so its reading is rounded down to Time's unit
    // first.
    return std::chrono::floor<Time::duration>(std::chrono::system_clock::now()) + clockOffset.load();
}

void World::Advance(std::chrono::seconds span) {
    // Spans add up: an offset of 3600 seconds advanced by 60 becomes 3660, which the next start
    // reads back. The base is clockOffset, as the copy in server stays at its first value.
    const std::chrono::seconds offset = clockOffset.load() + span;
    clockOffset = offset;
    Json record = server;  // Which requests may be reading.
    record["clockOffset"] = offset.count();
    store.Put("meta", record);
}

Json World::ReadData(const std::string& name) const {
    // The address is put in before parsing, so "{url}" works anywhere in the file's text. MoveTo
    // must have set url by then.
    return Json::parse(ReplaceAll(ReadFile(zelto::Folders::BesideProgram("sandbox-data") / name), "{url}", url));
}

}  // namespace sandbox
