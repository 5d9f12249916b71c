#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Bytes.h"

namespace zelto {

struct HttpResponse {
    bool IsSuccess() const { return (statusCode >= 200 && statusCode <= 299) || statusCode == 304; }
    std::string Text() const { return std::string(AsText(body)); }
    /// The value of the header of that name, in any case; empty when there is none.
    std::string Header(std::string_view name) const;

    int statusCode = 0;
    /// The status line's reason phrase, or the usual one for the code when the server sent none.
    std::string message;
    Bytes body;
    /// The headers of the final response, by name and value, as they came.
    std::vector<std::pair<std::string, std::string>> headers;
};

}  // namespace zelto
