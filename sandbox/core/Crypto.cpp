/*
 * Offers OpenSSL's digests, HMAC and Base64 on strings, and draws random texts and codes. The
 * digests and the HMAC leave as text through Hex, and a failure in them throws, so that a caller
 * never takes an empty result for a digest.
 */
#include "sandbox/core/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <random>

#include "sandbox/core/Text.h"

namespace sandbox {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(const unsigned char* bytes, unsigned size) {
    // Two digits for each byte, so 10 becomes "0a" and a SHA-256 digest has 64 characters.
    return fmt::format("{:02x}", fmt::join(bytes, bytes + size, ""));
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr)) {
        throw std::runtime_error("the digest failed");
    }
    return Hex(digest, size);
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(bytes), bytes.size(), digest, &size)) {
        throw std::runtime_error("the digest failed");
    }
    return Hex(digest, size);
}

std::string Base64(std::string_view bytes) {
    // Four characters for each group of three bytes begun, and one for the zero that
    // EVP_EncodeBlock appends: 4 bytes need 8 + 1. The resize then cuts the text to the returned
    // length, without the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string RandomText(std::string_view alphabet, int length) {
    std::random_device entropy("/dev/urandom");
    // Both ends are included, hence the - 1. An empty alphabet would make it wrap around, so there
    // must be at least one character.
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text(length, ' ');
    for (char& c : text) c = alphabet[pick(entropy)];
    return text;
}

std::string RandomCode() {
    return RandomText(kDigits.substr(1), 1) + RandomText(kDigits, 3);
}

bool SameSecret(std::string_view a, std::string_view b) {
    // The sizes must be equal before the comparison, which reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace sandbox
