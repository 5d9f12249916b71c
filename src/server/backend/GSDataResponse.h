#pragma once

#include <string>

namespace zelto {

/// The reply to a cloud event.
struct GSDataResponse {
    bool success = false;    ///< The reply has no errors.
    std::string json;        ///< The script data, which may come with errors too; empty when there is none.
    std::string errorsJson;  ///< Empty on success.
};

}  // namespace zelto
