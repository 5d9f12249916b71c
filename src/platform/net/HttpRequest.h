#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Bytes.h"

namespace zelto {

enum class HttpMethod { Get, Post, Put, Patch, Delete };

/// A text field or, with bytes, a file part.
struct HttpField {
    std::string name;
    std::variant<std::string, Bytes> value;
};

using HttpForm = std::vector<HttpField>;
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// Seconds without an answer that a phone on a bad network still waits.
    static constexpr double kDefaultTimeout = 15;
    static constexpr std::size_t kDefaultMaxReplySize = 64 << 20;

    void AddField(std::string name, std::string text) { form.push_back({std::move(name), std::move(text)}); }
    void AddFile(std::string name, Bytes content) { form.push_back({std::move(name), std::move(content)}); }
    void AddHeader(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); }

    /// Goes out as it stands, but for bytes that no request line can carry (spaces, controls, non-ASCII), which are
    /// percent-encoded. It must be https, or http to this machine.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// Sent in order: URL-encoded, or as a multipart form when there is a file part. A GET has no body.
    HttpForm form;
    HttpHeaders headers;
    /// Sent in place of the form.
    std::optional<Bytes> rawBody;
    /// Seconds of `Service<Clock>()` that the exchange may go without receiving anything; when unset, the setting
    /// "requestTimeout", which is `kDefaultTimeout` unless given. The whole exchange ends within twice that, a reply
    /// that keeps coming a byte at a time too, but for a download that shows progress: one whose reply declares the
    /// length of its body and that goes on receiving at least 2 KiB a second.
    std::optional<double> timeout;
    /// A longer body fails the exchange.
    std::size_t maxReplySize = kDefaultMaxReplySize;
};

}  // namespace zelto
