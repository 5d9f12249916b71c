/*
 * Computes digests, hexadecimal text, Base64 and random identifiers with the help of OpenSSL.
 * Digest and identifier texts go through one hexadecimal writer, and the random ones draw on one
 * source that throws when it fails. Decoding Base64 answers nothing for malformed input.
 */
#include "platform/core/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "platform/core/Strings.h"

namespace zelto::Digest {
namespace {

// `Size` must match the digest length of `algorithm`, since OpenSSL writes that many bytes without
// being told the room.
template <std::size_t Size>
std::array<std::uint8_t, Size> Compute(const EVP_MD* algorithm, std::string_view data) {
    std::array<std::uint8_t, Size> digest{};
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr)) {
        throw std::runtime_error("This system does not offer a digest that the app needs");
    }
    return digest;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("No source of randomness");
    return bytes;
}

}  // namespace

std::array<std::uint8_t, 16> Md5(std::string_view data) {
    return Compute<16>(EVP_md5(), data);
}

std::string Md5Hex(std::string_view data) {
    return Hex(Md5(data));
}

std::string Sha256Hex(std::string_view data) {
    return Hex(Compute<32>(EVP_sha256(), data));
}

std::string Hex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string UuidText(ByteView bytes) {
    std::string text = Hex(bytes);
    // Each position counts the dashes already inserted: 13 is 12 digits plus one dash, 18 is 16
    // plus two.
    for (const int dash : {8, 13, 18, 23}) text.insert(dash, "-");
    return text;
}

std::string ToBase64(std::string_view data) {
    // Four characters for each three bytes begun, plus the NUL that `EVP_EncodeBlock` adds: 4
    // bytes need 8 + 1. The resize drops the NUL.
    Bytes text((data.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), AsBytes(data).data(), static_cast<int>(data.size())));
    return std::string(AsText(text));
}

std::optional<std::string> FromBase64(std::string_view text) {
    const std::string compact = Strings::Join(Strings::SplitNonEmpty(text, Strings::kWhitespace), "");
    const std::size_t padding = compact.size() - std::min(compact.find('='), compact.size());
    if (compact.size() % 4 != 0 || padding > 2 || (padding > 0 && compact.back() != '=')) return std::nullopt;

    Bytes data(compact.size() / 4 * 3);
    const int size = EVP_DecodeBlock(data.data(), AsBytes(compact).data(), static_cast<int>(compact.size()));
    if (size != static_cast<int>(data.size())) return std::nullopt;
    // The decoder turns each "=" into a zero byte: "TQ==" gives three bytes, of which the last two
    // are cut.
    return std::string(AsText(data).substr(0, data.size() - padding));
}

std::string RandomHex(std::size_t byteCount) {
    return Hex(RandomBytes(byteCount));
}

std::string NewUuid() {
    Bytes bytes = RandomBytes(16);
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // Version 4.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // The standard variant.
    return UuidText(bytes);
}

}  // namespace zelto::Digest
