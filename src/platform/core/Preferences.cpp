/*
 * Answers reads from a map in memory and writes only the touched keys to a SQLite file. Opening
 * tries the file as it is, then a new one if the old was damaged and set aside, and last a read
 * that writes nothing. A change goes into `changedKeys`, and `Flush` moves it to `unsavedKeys`,
 * where it stays until a write succeeds.
 */
#include "platform/core/Preferences.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceFile.h"
#include "platform/core/Services.h"

namespace zelto {
namespace {

// Kinds are not converted: a 3 stored by `SetInt` and read by `GetFloat` gives the fallback.
template <class T>
T ValueOr(const Preferences::Values& values, std::string_view key, T fallback) {
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences() {
    if (const auto& folder = Service<Folders>().data; !folder.empty()) Open(folder / "preferences.db", true);
}

Preferences::Preferences(const std::filesystem::path& path) {
    Open(path, true);
}

Preferences::~Preferences() {
    // `Flush` returns early when `changedKeys` is empty, so keys whose write failed are put back
    // there for one last try.
    changedKeys.merge(unsavedKeys);
    Flush();
}

void Preferences::Open(const std::filesystem::path& path, bool setAsideIfDamaged) {
    try {
        auto opened = std::make_unique<PreferenceFile>(path);
        values = opened->ReadAll();
        // Kept only after `ReadAll` succeeded; if that throws, `file` stays null and `Flush`
        // writes nothing.
        file = std::move(opened);
    } catch (const PreferenceFile::Failure& failure) {
        if (failure.isDamage && setAsideIfDamaged) {
            const auto aside = Files::SetAside(path, {"-wal", "-shm"});
            wasSetAside = true;
            Log::Error("{} is damaged ({}) and was set aside as {}", path.string(), failure.what(),
                       aside.value_or("nothing").string());
            // Passing false limits this to one retry: a second failure goes on to the read-only
            // attempt below.
            return Open(path, false);
        }
        Log::Error("Cannot open {} ({}); changes of the preferences will not be kept", path.string(), failure.what());
        canSave = false;
        ReadWithoutWriting(path);
    }
}

void Preferences::ReadWithoutWriting(const std::filesystem::path& path) {
    try {
        values = PreferenceFile::ReadOnly(path).ReadAll();
    } catch (const PreferenceFile::Failure&) {
        // Nothing could be read either: they start empty.
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ValueOr(values, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(values, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(values, key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    // Equality includes the kind, so replacing int 1 with float 1 still counts as a change.
    if (const auto entry = values.find(key); entry != values.end() && entry->second == value) return;
    values[std::string(key)] = std::move(value);
    changedKeys.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    // A changed key without a value tells `Write` to delete it.
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
}

void Preferences::Flush() {
    if (changedKeys.empty()) return;
    // `merge` leaves behind keys that `unsavedKeys` already holds, hence the `clear` after it.
    unsavedKeys.merge(changedKeys);
    changedKeys.clear();
    try {
        if (file) file->Write(unsavedKeys, values);
        // Skipped when `Write` throws, so the keys wait; without a file they are simply forgotten.
        unsavedKeys.clear();
    } catch (const PreferenceFile::Failure& failure) {
        Log::Error("Cannot save the preferences: {}", failure.what());
        canSave = false;
    }
}

}  // namespace zelto
