#pragma once

#include <string>

#include "server/rest/RestRequest.h"

namespace zelto::ZeltoBuilder {

/// Composes a request to the REST API, escaping each value by its kind.
class ApiAddress {
public:
    /// `path` is relative to the API's base. With a ".." segment the request gets no address, and so no response.
    explicit ApiAddress(const std::string& path, bool forceProd = false);
    /// The resource that an href such as "/users/u1" names.
    static ApiAddress OfHref(const std::string& href);

    /// A query value that is ready for an address.
    ApiAddress& Word(const char* name, const std::string& value);
    ApiAddress& Number(const char* name, int value);
    ApiAddress& Text(const char* name, const std::string& value);
    /// An href, an id or a comma-separated list of them.
    ApiAddress& Href(const char* name, const std::string& value);
    /// The user agent.
    ApiAddress& Agent();
    /// The signed-in user's token.
    ApiAddress& Token();
    ApiAddress& Token(const std::string& userToken) { return Text("_access_token", userToken); }

    RestRequest Get() const { return Request(HttpMethod::Get); }
    RestRequest Post(HttpForm form = {}) const { return Request(HttpMethod::Post, std::move(form)); }
    RestRequest Request(HttpMethod method, HttpForm form = {}) const;

private:
    std::string resource;
    std::string query;
};

/// The form field with the signed-in user's token.
HttpField TokenField();

}  // namespace zelto::ZeltoBuilder
