#pragma once

#include <utility>

namespace zelto {

/// Owns an open file or socket; a negative number stands for none.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~FileDescriptor();

    explicit operator bool() const { return number >= 0; }
    int Get() const { return number; }

private:
    int number;
};

}  // namespace zelto
