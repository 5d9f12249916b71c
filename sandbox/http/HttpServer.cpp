#include "sandbox/http/HttpServer.h"

#include <httplib.h>

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <optional>

#include "sandbox/core/Json.h"
#include "sandbox/http/Reception.h"

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Each request occupies one while it is answered, and each that a test holds back keeps one. A request is read before
// it comes to a worker, so slow clients keep none.
constexpr size_t kWorkers = 128;
constexpr size_t kLargestBody = 32 << 20;
/// The library's workers, which only pass each connection on.
constexpr size_t kPassers = 2;

std::string EventKey(const httplib::Request& request) {
    if (request.path != "/backend/event") return "";
    const Json body = Json::parse(request.body, nullptr, false);
    const auto key = body.find("eventKey");
    return key != body.end() && key->is_string() ? key->get<std::string>() : "";
}

Request Read(const httplib::Request& received) {
    Request request{.method = received.method,
                    .path = received.path,
                    .target = received.target,
                    .authorization = received.get_header_value("Authorization"),
                    .body = received.body,
                    .fields = {received.params.begin(), received.params.end()},
                    .eventKey = EventKey(received),
                    .client = received.remote_addr};
    for (const auto& [name, part] : received.files) request.fields[name] = part.content;
    return request;
}

/// The connection that this worker answers on.
thread_local int currentConnection = -1;

/// Until what has been written to the connection has reached the other side, or a second has passed.
void AwaitDelivery() {
    constexpr auto kPatience = std::chrono::seconds(1);
    const auto end = std::chrono::steady_clock::now() + kPatience;
    int unsent = 0;
    while (::ioctl(currentConnection, SIOCOUTQ, &unsent) == 0 && unsent > 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void Write(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.repeatOf.empty()) response.set_header("Repeat", reply.repeatOf);
    if (reply.pace) {
        response.set_content_provider(
            reply.body.size(), reply.contentType,
            [pace = reply.pace, body = reply.body](size_t offset, size_t, httplib::DataSink& sink) {
                if (!pace->Next() || !sink.write(body.data() + offset, 1)) return false;
                AwaitDelivery();
                pace->Sent();
                return true;
            });
    } else if (reply.cut) {
        response.set_content_provider(1, reply.contentType, [](size_t, size_t, httplib::DataSink&) { return false; });
    } else if (!reply.body.empty()) {
        response.set_content(reply.body, reply.contentType);
    }
}

/// A request that the reception has read whole, and the connection that its reply goes back on.
class ReadRequest : public httplib::Stream {
public:
    ReadRequest(int connection, std::string bytes, std::chrono::milliseconds timeout)
        : connection(connection), bytes(std::move(bytes)), timeout(timeout) {}

    bool is_readable() const override { return offset < bytes.size(); }
    bool is_writable() const override {
        pollfd writable{.fd = connection, .events = POLLOUT};
        return ::poll(&writable, 1, static_cast<int>(timeout.count())) == 1 && (writable.revents & POLLOUT) != 0;
    }
    ssize_t read(char* into, size_t size) override {
        const size_t count = std::min(size, bytes.size() - offset);
        std::copy_n(bytes.data() + offset, count, into);
        offset += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* from, size_t size) override {
        return is_writable() ? ::send(connection, from, size, MSG_NOSIGNAL) : -1;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
    socket_t socket() const override { return connection; }

private:
    void Address(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        char text[INET_ADDRSTRLEN] = "";
        if (ask(connection, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET) {
            ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
            port = ntohs(address.sin_port);
        }
        ip = text;
    }

    int connection;
    std::string bytes;
    size_t offset = 0;
    std::chrono::milliseconds timeout;
};

}  // namespace

class HttpServer::Listener : public httplib::Server {
public:
    explicit Listener(std::chrono::milliseconds deadline)
        : timeout(deadline),
          workers(kWorkers),
          reception(std::in_place, deadline, kLargestBody, [this](int connection, std::string bytes) {
              workers.enqueue(
                  [this, connection, bytes = std::move(bytes)]() mutable { Serve(connection, std::move(bytes)); });
          }) {
        new_task_queue = [] { return new httplib::ThreadPool(kPassers); };
        set_write_timeout(deadline);
        set_tcp_nodelay(true);
        set_keep_alive_max_count(1);
        set_payload_max_length(kLargestBody);
        // The library's own choice, SO_REUSEPORT, would let two sandboxes share a port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    ~Listener() override { Finish(); }

    /// Lets the requests under way end, and closes the connections whose requests have not come.
    void Finish() {
        stop();
        reception.reset();
        if (!std::exchange(finished, true)) workers.shutdown();
    }

    /// The port taken, or a negative number.
    int Bind(int port) {
        if (port == 0) {
            port = bind_to_any_port(kLoopback);
        } else if (!bind_to_port(kLoopback, port)) {
            port = -1;
        }
        // The library's backlog of five would make a burst of requests wait a second for their retransmission.
        if (port > 0) ::listen(svr_sock_, SOMAXCONN);
        return port;
    }

    void CloseUnused() { ::close(svr_sock_); }

private:
    bool process_and_close_socket(socket_t connection) override {
        if (reception) reception->Take(connection);
        return true;
    }

    void Serve(int connection, std::string bytes) {
        // A client that reads no more holds the worker no longer than that, even in the middle of a write.
        const timeval limit{.tv_sec = timeout.count() / 1000, .tv_usec = timeout.count() % 1000 * 1000};
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        ReadRequest request(connection, std::move(bytes), timeout);
        currentConnection = connection;
        bool closed = false;
        process_request(request, true, closed, nullptr);
        ::shutdown(connection, SHUT_RDWR);
        ::close(connection);
    }

    std::chrono::milliseconds timeout;
    httplib::ThreadPool workers;
    bool finished = false;
    std::optional<Reception> reception;
};

HttpServer::HttpServer(int wanted, int preferredPort, std::chrono::milliseconds deadline)
    : listener(std::make_unique<Listener>(deadline)) {
    port = listener->Bind(wanted ? wanted : preferredPort);
    if (port < 0 && wanted == 0) port = listener->Bind(0);
    if (port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(wanted));
}

HttpServer::~HttpServer() {
    if (thread.joinable()) {
        listener->stop();
        thread.join();
        listener->Finish();
    } else {
        listener->CloseUnused();
    }
}

void HttpServer::Start(Handler handler) {
    const httplib::Server::Handler answer = [handler](const httplib::Request& request, httplib::Response& response) {
        Write(handler(Read(request)), response);
    };
    listener->Get(".*", answer).Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer);
    thread = std::thread([this] { listener->listen_after_bind(); });
    while (!listener->is_running()) std::this_thread::yield();  // Until then, stopping would have no effect.
}

}  // namespace sandbox
