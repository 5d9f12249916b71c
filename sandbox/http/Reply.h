#pragma once

#include <string>

namespace sandbox {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    bool cut = false;  ///< The connection is cut before the reply is complete.
    /// For the answer to a repeated request id: when the first answer was given, sent as the header `Repeat`.
    std::string repeatOf;
};

}  // namespace sandbox
