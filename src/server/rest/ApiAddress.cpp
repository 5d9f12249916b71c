/*
 * Collects an address in two parts, the resource and the query, and joins them when a request is
 * made. The query methods return the same object, so calls can be chained, and parameters appear
 * in call order.
 */
#include "server/rest/ApiAddress.h"

#include <fmt/core.h>

#include "server/UserData.h"
#include "server/rest/ApiConsts.h"
#include "server/rest/UrlText.h"

namespace zelto::ZeltoBuilder {

ApiAddress::ApiAddress(const std::string& path, bool forceProd) {
    if (!UrlText::ClimbsUp(path)) resource = ApiConsts::ApiUrl(forceProd) + UrlText::EscapeHref(path);
}

ApiAddress ApiAddress::OfHref(const std::string& href) {
    // Drops the leading slash, since the base already ends in one: "/users/u1" becomes "users/u1".
    // The test for empty is needed because `substr(1)` throws on an empty string.
    return ApiAddress(href.empty() ? href : href.substr(1));
}

ApiAddress& ApiAddress::Word(const char* name, const std::string& value) {
    query += fmt::format("{}{}={}", query.empty() ? '?' : '&', name, value);
    return *this;
}

ApiAddress& ApiAddress::Number(const char* name, int value) {
    return Word(name, std::to_string(value));
}

ApiAddress& ApiAddress::Text(const char* name, const std::string& value) {
    return Word(name, UrlText::Escape(value));
}

ApiAddress& ApiAddress::Href(const char* name, const std::string& value) {
    return Word(name, UrlText::EscapeHref(value));
}

ApiAddress& ApiAddress::Agent() {
    // The agent comes already escaped; Text would escape its percent signs a second time.
    return Word("_user_agent", ApiConsts::Agent());
}

ApiAddress& ApiAddress::Token() {
    return Token(UserData::I().UserToken());
}

RestRequest ApiAddress::Request(HttpMethod method, HttpForm form) const {
    // Without a resource the query is dropped too, so a refused path gives an entirely empty url.
    return RestRequest({.url = resource.empty() ? "" : resource + query, .method = method, .form = std::move(form)});
}

HttpField TokenField() {
    return {"_access_token", UserData::I().UserToken()};
}

}  // namespace zelto::ZeltoBuilder
