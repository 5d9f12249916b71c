#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/core/FileDescriptor.h"

namespace zelto::Files {
namespace {

template <class Buffer>
std::optional<Buffer> ReadAs(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    Buffer content(status.st_size, 0);
    std::size_t size = 0;
    while (size < content.size()) {
        const ssize_t count = read(file.Get(), content.data() + size, content.size() - size);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) size += count;
    }
    content.resize(size);
    return content;
}

bool WriteAll(const FileDescriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t count = write(file.Get(), content.data(), content.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) content.remove_prefix(count);
    }
    return true;
}

bool CreateFolderOf(const std::filesystem::path& file) {
    return !file.has_parent_path() || CreateFolder(file.parent_path());
}

}  // namespace

std::optional<Bytes> Read(const std::filesystem::path& file) {
    return ReadAs<Bytes>(file);
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    return ReadAs<std::string>(file);
}

bool Write(const std::filesystem::path& file, ByteView content) {
    return WriteText(file, AsText(content));
}

bool WriteText(const std::filesystem::path& file, std::string_view content) {
    if (!CreateFolderOf(file)) return false;
    std::string draftName = file.parent_path() / ".draft-XXXXXX";
    const FileDescriptor draft(mkostemp(draftName.data(), O_CLOEXEC));
    if (!draft) return false;
    if (WriteAll(draft, content) && std::rename(draftName.c_str(), file.c_str()) == 0) return true;
    unlink(draftName.c_str());
    return false;
}

bool AppendLine(const std::filesystem::path& path, std::string_view line) {
    if (!CreateFolderOf(path)) return false;
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    return file && WriteAll(file, std::string(line) + '\n');
}

bool CreateFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored)) return true;
    if (folder.has_relative_path() && CreateFolderOf(folder)) mkdir(folder.c_str(), S_IRWXU);
    return std::filesystem::is_directory(folder, ignored);
}

}  // namespace zelto::Files
