#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Bytes.h"

/// Digests and encodings of bytes. `AsText` passes `Bytes` to them.
namespace zelto::Digest {

std::array<std::uint8_t, 16> Md5(std::string_view data);
/// In lower case, as all hexadecimal text here.
std::string Md5Hex(std::string_view data);
std::string Sha256Hex(std::string_view data);
std::string Hex(ByteView bytes);
/// Sixteen bytes in groups of 8, 4, 4, 4 and 12 digits.
std::string UuidText(ByteView bytes);

std::string ToBase64(std::string_view data);
/// Nothing unless `text` is padded Base64; white space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

/// `byteCount` unguessable bytes in hexadecimal, for tokens and identifiers.
std::string RandomHex(std::size_t byteCount);
/// A random identifier of the form "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx".
std::string NewUuid();

}  // namespace zelto::Digest
