#pragma once

#include <memory>
#include <string>

namespace sandbox {

/// Lets the body of a reply out one byte at a time.
class Pace {
public:
    virtual ~Pace() = default;
    /// Waits until the next byte may go; false once the rest of the body is to be cut off.
    virtual bool Next() = 0;
    /// Once that byte has reached the client's side of the connection.
    virtual void Sent() = 0;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    bool cut = false;  ///< The connection is cut before the reply is complete.
    /// For the answer to a repeated request id: when the first answer was given, sent as the header `Repeat`.
    std::string repeatOf;
    /// Sends the body at this pace, when given.
    std::shared_ptr<Pace> pace;
};

}  // namespace sandbox
