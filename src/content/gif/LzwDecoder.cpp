/*
 * Expands LZW codes by copying earlier pieces of its own output. The buffer starts with the
 * literals, and `Decode` appends behind them, so a literal and a longer string are copied alike.
 * `BitsAt` and `CopyRun` touch more bytes than they need, for which the input slack and the
 * overshoot make room.
 */
#include "content/gif/LzwDecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace zelto {
namespace {

// `BitsAt` needs the first byte in the lowest bits of the word.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint32_t kTableSize = 4096;
constexpr std::uint32_t kMaxLiterals = 1u << LzwDecoder::kMaxMinimumCodeSize;
constexpr std::uint32_t kChunk = 16;
// The last string starts before the end, is shorter than 4096 bytes and is rounded up to whole
// chunks of 16.
constexpr std::size_t kOvershoot = kTableSize + kChunk;

/// Every string of the table has been written out before, so an entry is just a place in the buffer.
struct Run {
    std::uint32_t offset;
    std::uint32_t length;
};

std::uint32_t BitsAt(const std::uint8_t* bytes, std::size_t bit) {
    std::uint32_t word;
    std::memcpy(&word, bytes + bit / 8, sizeof word);
    return word >> (bit % 8);
}

/// Copies whole chunks, so that most strings take one move and no branch on their length.
void CopyRun(std::uint8_t* buffer, Run from, std::uint32_t to) {
    std::uint32_t done = 0;
    do {
        // The string ends at or before `to`, but its last chunk may reach past that and overlap
        // the target, hence memmove.
        std::memmove(buffer + to + done, buffer + from.offset + done, kChunk);
        done += kChunk;
    } while (done < from.length);
}

}  // namespace

ByteView LzwDecoder::Decode(ByteView codes, int minimumCodeSize, std::size_t count) {
    Reserve(count);
    std::uint8_t* const out = buffer.get();
    const std::uint32_t clearCode = 1u << minimumCodeSize;
    const std::uint32_t endCode = clearCode + 1;
    std::array<Run, kTableSize> table;
    for (std::uint32_t literal = 0; literal < clearCode; ++literal) table[literal] = {literal, 1};

    int codeSize = minimumCodeSize + 1;
    std::uint32_t nextCode = endCode + 1;
    Run previous{};  // Empty after a clear.
    std::uint32_t position = kMaxLiterals;
    const std::size_t end = kMaxLiterals + count;
    const std::size_t bitCount = codes.size() * 8;

    for (std::size_t bit = 0; position < end && bit + codeSize <= bitCount;) {
        const std::uint32_t mask = (1u << codeSize) - 1;
        const std::uint32_t code = BitsAt(codes.data(), bit) & mask;
        bit += codeSize;
        if (code == clearCode) {
            codeSize = minimumCodeSize + 1;
            nextCode = endCode + 1;
            previous = {};
            continue;
        }

        Run current{position, 0};
        // The table is not initialised; this test keeps entries that are not yet set from being
        // read.
        if (code < nextCode && code != endCode) {
            current.length = table[code].length;
            CopyRun(out, table[code], position);
        } else if (code == nextCode && previous.length > 0) {  // The entry that this very code defines.
            current.length = previous.length + 1;
            CopyRun(out, previous, position);
            // With a minimum size of 2, the codes 4, 1, 6 clear the table, write 1, then meet the
            // undefined 6: the previous string plus its own first index, so 1, 1.
            out[position + previous.length] = out[previous.offset];
        } else {
            break;
        }

        if (previous.length > 0 && nextCode < kTableSize) {
            // The previous string and the first index of the current one lie side by side, so one
            // more byte of length covers both.
            table[nextCode++] = {previous.offset, previous.length + 1};
            // At 3 bits the mask is 7, so the size becomes 4 when `nextCode` reaches 8. It stays
            // at 12 once the table is full.
            if ((nextCode & mask) == 0 && nextCode < kTableSize) ++codeSize;
        }
        previous = current;
        position += current.length;
    }
    return {out + kMaxLiterals, std::min<std::size_t>(position - kMaxLiterals, count)};
}

void LzwDecoder::Reserve(std::size_t count) {
    if (buffer && count <= capacity) return;
    // Frees the old buffer first, so that the two never coexist. Should the allocation throw, the
    // null buffer makes the next call try again.
    buffer.reset();
    buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kMaxLiterals + count + kOvershoot);
    capacity = count;
    for (std::uint32_t literal = 0; literal < kMaxLiterals; ++literal) {
        buffer[literal] = static_cast<std::uint8_t>(literal);
    }
}

}  // namespace zelto
