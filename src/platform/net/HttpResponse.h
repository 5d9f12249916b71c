#pragma once

#include <string>

#include "platform/core/Bytes.h"

namespace zelto {

struct HttpResponse {
    bool IsSuccess() const { return (statusCode >= 200 && statusCode <= 299) || statusCode == 304; }
    std::string Text() const { return std::string(AsText(body)); }

    int statusCode = 0;
    /// The status line's reason phrase, or the usual one for the code when the server sent none.
    std::string message;
    Bytes body;
};

}  // namespace zelto
