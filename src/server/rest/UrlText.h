#pragma once

#include <string>
#include <string_view>

/// The escaping rules of the REST API's addresses.
namespace zelto::UrlText {

/// For free text in a query: a space becomes "+", reserved and non-ASCII bytes "%" and two lower-case hex digits.
std::string Escape(std::string_view text);

/// For hrefs, ids and lists of them in a query: only letters, digits and `- _ . ~ / ,` pass unchanged.
std::string EscapeHref(std::string_view href);

/// True when `path` has a ".." segment, which would lead a request elsewhere.
bool ClimbsUp(std::string_view path);

}  // namespace zelto::UrlText
