#include "platform/device/CrashReporter.h"

#include "platform/core/Files.h"

namespace zelto {

Task<std::string> CrashReporter::CheckAndFixDependencies() {
    co_await NextFrame();
    co_return std::string(Files::CreateFolder(file.Path().parent_path()) ? kAvailable : "UnavailableStorage");
}

void CrashReporter::Append(std::string_view call, std::string_view message) {
    file.Append(call, Json::Object({{"userId", userId}, {"message", message}}));
}

}  // namespace zelto
