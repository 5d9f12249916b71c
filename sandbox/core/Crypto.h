#pragma once

#include <string>
#include <string_view>

namespace sandbox {

/// Digests are lower-case hexadecimal.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

std::string Base64(std::string_view bytes);

/// `length` characters of `alphabet`, fit to be a secret.
std::string RandomText(std::string_view alphabet, int length);
/// Four digits without a leading zero: clients read a verification code as a number.
std::string RandomCode();
/// Compares in a time that does not depend on where the two differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace sandbox
