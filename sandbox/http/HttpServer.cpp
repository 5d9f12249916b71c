#include "sandbox/http/HttpServer.h"

#include <httplib.h>

#include "sandbox/core/Json.h"

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Each connection occupies one while it is read and answered, and each request that a test holds back keeps one: so
// many that dozens of slow clients leave the rest answered.
constexpr size_t kWorkers = 128;
constexpr size_t kLargestBody = 32 << 20;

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

void Write(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (reply.cut) {
        response.set_content_provider(1, reply.contentType, [](size_t, size_t, httplib::DataSink&) { return false; });
    } else if (!reply.body.empty()) {
        response.set_content(reply.body, reply.contentType);
    }
}

}  // namespace

class HttpServer::Listener : public httplib::Server {
public:
    explicit Listener(std::chrono::milliseconds timeout) {
        new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        set_read_timeout(timeout);
        set_write_timeout(timeout);
        set_tcp_nodelay(true);
        set_keep_alive_max_count(1);
        set_payload_max_length(kLargestBody);
        // The library's own choice, SO_REUSEPORT, would let two sandboxes share a port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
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
};

HttpServer::HttpServer(int wanted, int preferredPort, std::chrono::milliseconds timeout)
    : listener(std::make_unique<Listener>(timeout)) {
    port = listener->Bind(wanted ? wanted : preferredPort);
    if (port < 0 && wanted == 0) port = listener->Bind(0);
    if (port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(wanted));
}

HttpServer::~HttpServer() {
    if (thread.joinable()) {
        listener->stop();
        thread.join();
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
