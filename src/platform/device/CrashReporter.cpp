#include "platform/device/CrashReporter.h"

#include "platform/core/Files.h"

namespace zelto {
namespace {

/// Longer messages, such as a whole game project, are cut, so that the report keeps many of them.
constexpr std::size_t kLongestMessage = 16 << 10;

std::string Shortened(std::string_view message) {
    if (message.size() <= kLongestMessage) return std::string(message);
    std::size_t end = kLongestMessage;
    while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;  // Not within a character.
    return std::string(message.substr(0, end)) + "…";
}

}  // namespace

Task<std::string> CrashReporter::CheckAndFixDependencies() {
    co_await NextFrame();
    co_return std::string(Files::CreateFolder(file.Path().parent_path()) ? kAvailable : "UnavailableStorage");
}

void CrashReporter::Append(std::string_view call, std::string_view message) {
    file.Append(call, Json::Object({{"userId", userId}, {"message", Shortened(message)}}));
}

}  // namespace zelto
