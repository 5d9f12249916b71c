/*
 * Carries one HTTP request through a libcurl transfer on a pool shared with other exchanges.
 * `Start` checks the address and hands the transfer to the pool. While the pool is driven,
 * `OnHeader` and `OnBody` gather the reply, and `OnTransferDone` then leads to `Finish` or `Fail`.
 * A redirect goes back through `Start` with a new transfer. `transfer` is null whenever nothing is
 * running; a `response` that is still there then is the answer, and an empty one means failure.
 */
#include "platform/net/HttpExchange.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace zelto {
namespace {

constexpr int kMaxRedirects = 8;

// Indexed by the enumerator's value, so the names must keep the order of `HttpMethod`, and a
// method added there needs a name here.
const char* MethodName(HttpMethod method) {
    constexpr const char* kNames[] = {"GET", "POST", "PUT", "PATCH", "DELETE"};
    return kNames[static_cast<int>(method)];
}

// For a status line without a reason; a status missing from the table, such as 418, gives "Status
// 418".
std::string UsualReason(int status) {
    static const std::map<int, std::string_view> kReasons{
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {204, "No Content"},
        {206, "Partial Content"},
        {304, "Not Modified"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {402, "Payment Required"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {413, "Payload Too Large"},
        {415, "Unsupported Media Type"},
        {422, "Unprocessable Entity"},
        {429, "Too Many Requests"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
    };
    const auto known = kReasons.find(status);
    return known == kReasons.end() ? "Status " + std::to_string(status) : std::string(known->second);
}

/// The rest of "HTTP/1.1 404 Not Found" after its second space.
std::string ReasonOf(std::string_view statusLine) {
    // In "HTTP/1.1 404 Not Found" the first space is at 8 and the search from 9 finds the second
    // at 12. "HTTP/2 404" has no second one and gives an empty reason, which `Finish` fills in.
    const std::size_t space = statusLine.find(' ', statusLine.find(' ') + 1);
    return space == statusLine.npos ? "" : Strings::Trim(statusLine.substr(space));
}

bool HasFilePart(const HttpForm& form) {
    return std::any_of(form.begin(), form.end(),
                       [](const HttpField& field) { return std::holds_alternative<Bytes>(field.value); });
}

// A line break inside a name or value would begin another header line in the request.
bool HasLineBreak(const HttpHeaders& headers) {
    return std::any_of(headers.begin(), headers.end(), [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

// Only for forms without a file part: `std::get` throws on a field that holds `Bytes`. `SetBody`
// checks that first.
std::string UrlEncoded(const HttpForm& form) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : form) {
        pairs.push_back(Strings::UrlEscape(name) + '=' + Strings::UrlEscape(std::get<std::string>(value)));
    }
    return Strings::Join(pairs, "&");
}

}  // namespace

// curl keeps this object's address while a transfer runs, so the exchange must not move in memory.
// A refused address ends it before the constructor returns.
HttpExchange::HttpExchange(void* pool, HttpRequest request) : pool(pool), request(std::move(request)) {
    Start();
}

// The pool must outlive the exchange. `HttpClient::State` declares its pool before its calls, so
// the calls are destroyed first.
HttpExchange::~HttpExchange() {
    Stop();
}

void HttpExchange::Start() {
    target = Url::Parse(request.url);
    if (!target) return Fail("not a web address");
    if (!target->IsSecure()) return Fail("only https, or http to this machine, is allowed");
    if (HasLineBreak(request.headers)) return Fail("a header holds a line break");

    // The callbacks write into this without checking it. A fresh one also drops the body and
    // headers of a reply that redirected.
    response.emplace();
    transfer = curl_easy_init();
    curl_easy_setopt(transfer, CURLOPT_PRIVATE, this);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(transfer, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(transfer, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, this);
    SetAddress();
    SetBody();
    SetHeaders();
    if (curl_multi_add_handle(pool, transfer) != CURLM_OK) Fail("cannot start");
}

void HttpExchange::SetAddress() {
    curl_easy_setopt(transfer, CURLOPT_URL, Url::Sendable(request.url).c_str());
    curl_easy_setopt(transfer, CURLOPT_PATH_AS_IS, 1L);
    // Overrides the method that the body options imply, so that a PUT or DELETE with a body keeps
    // its name.
    curl_easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, MethodName(request.method));
    if (target->IsLoopback()) curl_easy_setopt(transfer, CURLOPT_PROXY, "");
    // When a reused connection dies without a reply, curl sends the request again, which could pay for a thing twice.
    if (request.method == HttpMethod::Post) curl_easy_setopt(transfer, CURLOPT_FRESH_CONNECT, 1L);
}

void HttpExchange::SetBody() {
    // This also drops the body of a POST that a redirect has turned into a GET, as the form stays
    // in `request`.
    if (request.method == HttpMethod::Get) return;
    if (!request.rawBody && HasFilePart(request.form)) return SetMultipartBody();
    const std::string body = request.rawBody ? std::string(AsText(*request.rawBody)) : UrlEncoded(request.form);
    // The size must be set before the copy is made: without it curl would measure the body up to
    // its first zero byte. The copy is needed because `body` is local.
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, body.c_str());
}

void HttpExchange::SetMultipartBody() {
    multipart = curl_mime_init(transfer);
    for (const auto& [name, value] : request.form) {
        curl_mimepart* part = curl_mime_addpart(multipart);
        curl_mime_name(part, name.c_str());
        const Bytes* file = std::get_if<Bytes>(&value);
        const std::string_view content = file ? AsText(*file) : std::get<std::string>(value);
        curl_mime_data(part, content.empty() ? "" : content.data(), content.size());
        if (file) curl_mime_filename(part, name.c_str());
    }
    curl_easy_setopt(transfer, CURLOPT_MIMEPOST, multipart);
}

void HttpExchange::SetHeaders() {
    // Waiting for "100 Continue" would only add a round trip.
    headerLines = curl_slist_append(nullptr, "Expect:");
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        // curl takes "Name:" without a value as an order to leave that header out; "Name;" sends
        // it empty.
        headerLines = curl_slist_append(headerLines, (value.empty() ? name + ';' : name + ": " + value).c_str());
        hasContentType = hasContentType || Strings::EqualsIgnoreCase(name, "Content-Type");
    }
    // Otherwise curl would label a raw body as a URL-encoded form.
    if (request.rawBody && !hasContentType) {
        headerLines = curl_slist_append(headerLines, "Content-Type: application/octet-stream");
    }
    // curl does not copy the list, so it must live until `Stop`.
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headerLines);
}

std::size_t HttpExchange::OnHeader(char* data, std::size_t, std::size_t size, void* exchange) {
    const std::string_view line(data, size);
    static_cast<HttpExchange*>(exchange)->received += size;
    HttpResponse& response = *static_cast<HttpExchange*>(exchange)->response;
    if (line.starts_with("HTTP/")) {
        response.message = ReasonOf(line);
        response.headers.clear();  // Those of an interim response, such as 100 Continue.
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
        // Split at the first colon only: "Date: 10:30" keeps "10:30". Repeated headers stay
        // separate entries.
        response.headers.emplace_back(line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
    }
    return size;
}

std::size_t HttpExchange::OnBody(char* data, std::size_t, std::size_t size, void* exchange) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    self.received += size;
    Bytes& body = self.response->body;
    // With a limit of 10 and 8 bytes held, a chunk of 2 fits and one of 3 is refused. The refusal
    // reaches `OnTransferDone` as `CURLE_WRITE_ERROR`; the transfer cannot be removed from the
    // pool inside its own callback.
    if (body.size() + size > self.request.maxReplySize) return CURL_WRITEFUNC_ERROR;
    const ByteView chunk = AsBytes({data, size});
    body.insert(body.end(), chunk.data(), chunk.data() + size);
    return size;
}

void HttpExchange::OnTransferDone(void* transfer, int result) {
    HttpExchange* exchange = nullptr;
    curl_easy_getinfo(transfer, CURLINFO_PRIVATE, &exchange);
    // An error status such as 404 is still `CURLE_OK` and yields a response.
    if (result == CURLE_OK) return exchange->Finish();
    exchange->Fail(result == CURLE_WRITE_ERROR ? "the reply is too long" : curl_easy_strerror(CURLcode(result)));
}

void HttpExchange::Finish() {
    long status = 0;
    const char* redirect = nullptr;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(transfer, CURLINFO_REDIRECT_URL, &redirect);
    // The text belongs to the transfer; `Redirect` takes it as a string of its own, since it stops
    // the transfer first.
    if (redirect) return Redirect(static_cast<int>(status), redirect);

    response->statusCode = static_cast<int>(status);
    if (response->message.empty()) response->message = UsualReason(response->statusCode);
    Stop();
}

// Redirects are followed here, not by libcurl, so that each address passes the checks of `Start`.
void HttpExchange::Redirect(int status, std::string address) {
    Stop();
    const auto next = Url::Parse(address);
    // The eighth redirect is followed, the ninth fails.
    if (++redirects > kMaxRedirects) return Fail("too many redirects");
    if (next && target->scheme == "https" && next->scheme != "https") return Fail("redirected away from https");

    if (next != target) request.headers.clear();  // They may hold credentials.
    // A POST answered with 301 or 302 goes on as a GET, while 307 and 308 keep method and body.
    // After 303 every method becomes GET.
    if (status == 303 || (status < 303 && request.method == HttpMethod::Post)) request.method = HttpMethod::Get;
    request.url = std::move(address);
    Start();
}

// Zero stands for an unknown length, an empty body and no running transfer alike; `HttpClient`
// then grants no extra time.
std::size_t HttpExchange::DeclaredLength() const {
    curl_off_t length = -1;
    if (transfer) curl_easy_getinfo(transfer, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<std::size_t>(length) : 0;
}

void HttpExchange::Fail(std::string_view reason) {
    // Only the host: the rest of an address may hold a token.
    Log::Info("Request to {} failed: {}", target ? target->host : "an unknown host", reason);
    Abort();
}

void HttpExchange::Abort() {
    Stop();
    response.reset();
}

// May be called repeatedly: the first call leaves `transfer` null. The transfer leaves the pool
// before it is freed, and the header list and form go last because it refers to them.
void HttpExchange::Stop() {
    if (!transfer) return;
    curl_multi_remove_handle(pool, transfer);
    curl_easy_cleanup(std::exchange(transfer, nullptr));
    curl_slist_free_all(std::exchange(headerLines, nullptr));
    curl_mime_free(std::exchange(multipart, nullptr));
}

// Gives the first match; a missing header and an empty one look the same.
std::string HttpResponse::Header(std::string_view name) const {
    const auto found = std::ranges::find_if(
        headers, [&](const auto& header) { return Strings::EqualsIgnoreCase(header.first, name); });
    return found == headers.end() ? "" : found->second;
}

}  // namespace zelto
