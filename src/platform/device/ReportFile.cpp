#include "platform/device/ReportFile.h"

#include "platform/core/DateTime.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace zelto {
namespace {

constexpr std::uintmax_t kLargestSize = 4 << 20;

}  // namespace

ReportFile::ReportFile(std::string_view name)
    : path(Service<Folders>().data / "reports" / (std::string(name) + ".jsonl")) {}

void ReportFile::Append(std::string_view call, const Json& details) {
    Json record = Json::Object({{"time", DateTime::UtcNow().ToString() + "Z"}, {"call", call}});
    for (const auto& [key, value] : details.Members()) record.Set(key, value);

    std::error_code error;
    if (std::filesystem::file_size(path, error) > kLargestSize && !error) {
        std::filesystem::rename(path, path.string() + ".old", error);
    }
    // Warns only once, since the log is itself forwarded to one of these files.
    if (!Files::AppendLine(path, record.Dump()) && !std::exchange(hasWarned, true)) {
        Log::Warning("Cannot write {}", path.string());
    }
}

}  // namespace zelto
