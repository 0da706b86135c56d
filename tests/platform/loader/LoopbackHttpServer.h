#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP/1.0 server on 127.0.0.1 for tests: answers GETs of the paths it was given, 404 for the
// others; a route with a delay answers that much later (for time-outs).
class LoopbackHttpServer {
  public:
    struct Route {
        int status = 200;
        std::string body;
        int delayMs = 0;
    };

    explicit LoopbackHttpServer(std::map<std::string, Route> routes);
    ~LoopbackHttpServer();

    // "http://127.0.0.1:PORT" + path
    std::string url(const std::string& path) const;

  private:
    void acceptLoop();
    void serve(int connection);

    std::map<std::string, Route> _routes;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::mutex _mutex;
    std::vector<std::thread> _connections;
    std::thread _acceptor;
};
