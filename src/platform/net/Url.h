#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelto {

/// Where an absolute address leads.
struct Url {
    /// Nothing unless `address` has a scheme that the HTTP client knows, and a host.
    static std::optional<Url> Parse(std::string_view address);
    /// Percent-encodes the bytes that no request line can carry, and leaves the rest as it stands.
    static std::string Sendable(std::string_view address);

    /// Whether the host is this machine.
    bool IsLoopback() const;
    /// Whether nobody else can listen in: https, or http to this machine.
    bool IsSecure() const { return scheme == "https" || (scheme == "http" && IsLoopback()); }
    bool operator==(const Url&) const = default;

    /// Both in lower case.
    std::string scheme;
    std::string host;
    std::string port;
};

}  // namespace zelto
