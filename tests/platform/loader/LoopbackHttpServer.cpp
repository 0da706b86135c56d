/*
 * Serves prepared answers over real sockets. One thread accepts connections and gives each its own
 * thread, which reads the request head, looks up the path, waits out the route's delay, answers
 * once and closes. Both waiting loops watch the stopping flag, which lets the destructor join the
 * threads.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, Route> routes) : _routes(std::move(routes)) {
    _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the system choose a free port; getsockname then tells which one for url().
    address.sin_port = 0;
    ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_listener, 16);
    socklen_t length = sizeof address;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _acceptor = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    _stopping = true;
    // The acceptor adds to the connection list, so it must have ended before the list is walked.
    _acceptor.join();
    for (auto& connection : _connections) connection.join();
    ::close(_listener);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackHttpServer::acceptLoop() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        // The 20 ms limit brings the loop back to the stopping flag when nobody connects.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::lock_guard lock(_mutex);
        _connections.emplace_back([this, connection] { serve(connection); });
    }
}

void LoopbackHttpServer::serve(int connection) {
    std::string request;
    char buffer[1024];
    // A request may arrive in pieces; the blank line marks the end of its head.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    const auto pathStart = request.find(' ') + 1;
    // For "GET /slow HTTP/1.1" the path starts at 4 and the next space is at 9, giving "/slow".
    const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
    const auto found = _routes.find(path);
    const Route route = found == _routes.end() ? Route{404, "not found", 0} : found->second;

    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(route.delayMs);
    // Sleeps in short slices so that a long delay cannot hold up the destructor.
    while (!_stopping && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string response =
        "HTTP/1.0 " + std::to_string(route.status) +
        " X\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(route.body.size()) +
        "\r\n\r\n" + route.body;
    ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    ::close(connection);
}
