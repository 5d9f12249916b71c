#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/core/Bytes.h"

namespace zelto {

/// Expands the variable-length LZW codes of GIF images into colour indices. Its buffer serves image after image.
class LzwDecoder {
public:
    static constexpr int kMaxMinimumCodeSize = 11;
    /// The bytes that must be readable beyond the end of the codes, which are fetched a word at a time.
    static constexpr std::size_t kInputSlack = 4;

    /// Answers at most `count` indices, valid until the next call; fewer when the codes end early or one is invalid.
    ByteView Decode(ByteView codes, int minimumCodeSize, std::size_t count);

private:
    void Reserve(std::size_t count);

    /// Every literal once, then the output, then room for the last copy to overshoot.
    std::unique_ptr<std::uint8_t[]> buffer;
    std::size_t capacity = 0;
};

}  // namespace zelto
