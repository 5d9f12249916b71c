#pragma once

#include <string>

namespace zelto {

/// While it lives, this process is as good as killed at the write of a file named `name`: from then on no draft takes
/// the place of that file, nor of any other in its folder, so that the folder keeps what a process killed just before
/// that write leaves. The process runs on, for the test to end it. Only one lives at a time.
class KilledAtWrite {
public:
    explicit KilledAtWrite(std::string name);
    ~KilledAtWrite();
    KilledAtWrite(const KilledAtWrite&) = delete;
    KilledAtWrite& operator=(const KilledAtWrite&) = delete;

    /// Whether the write of that file has come.
    bool HasStruck() const;
};

}  // namespace zelto
