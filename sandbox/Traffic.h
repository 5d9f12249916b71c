#pragma once

#include <map>
#include <string>

namespace sandbox {

/// A request as the sandbox received it.
struct Request {
    std::string method;
    std::string path;    ///< Decoded, as in "/api/scores".
    std::string target;  ///< Path and query exactly as they were sent.
    std::string authorization;
    std::string body;
    std::map<std::string, std::string> fields;  ///< Query and form fields, decoded; file parts too.
    std::string eventKey;                       ///< Of a cloud event; empty otherwise.
    std::string client;                         ///< The address that it came from.

    /// The field's value, or an empty text.
    std::string Field(const std::string& name) const;

    /// Whether `pattern` occurs in "METHOD target EVENT_KEY". Examples: "POST /api/scores", "/api/wexors?url$in",
    /// "/backend/authenticate", "SEND_SCORE_4", "/storage/". The empty pattern matches everything.
    bool Matches(const std::string& pattern) const;
};

/// A misbehaviour that the sandbox puts on for requests that match a pattern.
struct Fault {
    enum class Kind {
        Fail,       ///< Answers `status` and `body` (by default an error object); nothing is applied.
        Drop,       ///< Cuts the connection, so that the client has no response; nothing is applied.
        LoseReply,  ///< Applies the request, then cuts the connection.
        Hang,       ///< Holds the request until `Sandbox::ClearFaults`, then answers it as usual.
        Late,       ///< Holds the request until `Sandbox::ClearFaults`, then applies it and cuts the connection, as a
                    ///< reply would come after the client had given up waiting.
        Delay,      ///< Applies the request at once and holds its reply until `Sandbox::ClearFaults`, as a network
                    ///< would that delays one reply behind those of later requests.
        Rubbish,    ///< Answers 200 with `body` (by default bytes that are neither JSON nor a picture).
        Trickle,    ///< Applies the request and sends the head of its reply, then one byte of its body at each
                    ///< `Sandbox::Trickle`, as a stalled network would, until `Sandbox::ClearFaults` cuts it off.
        Replace,    ///< Applies the request, then answers `status` and `body` in its place, as a page of a gateway or a
                    ///< proxy before the server would: its own HTML, plain text or nothing.
        Expire,     ///< Ends the sign-in of the backend session that sent the request, as a backend whose sessions
                    ///< lapse: answers 401, and so every later request of that session but a sign-in, until one passes
                    ///< or `Sandbox::ClearFaults`; nothing is applied.
    };
    static constexpr int kAlways = -1;

    std::string pattern;  ///< See `Request::Matches`.
    Kind kind = Kind::Fail;
    int skip = 0;   ///< Matching requests that pass first.
    int times = 1;  ///< Matching requests that it strikes, or `kAlways`.
    int status = 500;
    std::string body;
};

/// The requests that `Hang`, `Late`, `Delay` and `Trickle` faults hold at the moment.
struct Holding {
    int round = 0;  ///< Grows whenever the faults are cleared.
    int count = 0;
    /// Requests that were held and are not yet carried out, also once they have been let go.
    int unfinished = 0;
};

}  // namespace sandbox
