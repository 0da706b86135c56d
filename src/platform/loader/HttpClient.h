#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/MainThreadQueue.h"

namespace platform {

// HTTP(S) GETs with libcurl on a few worker threads; the answers are posted to the main-thread queue.
// Destroying the client abandons the requests still open: their callbacks never run.
class HttpClient {
  public:
    using BodyHandler = std::function<void(std::string)>;
    using ErrorHandler = std::function<void(const std::string&)>;

    static constexpr int DEFAULT_TIMEOUT_MS = 30'000;

    HttpClient(MainThreadQueue& queue, int workerCount = 2);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Only http and https URLs (redirects included); timeoutMs <= 0 means DEFAULT_TIMEOUT_MS.
    void get(std::string url, int timeoutMs, BodyHandler onLoaded, ErrorHandler onError);

  private:
    struct Request {
        std::string url;
        int timeoutMs;
        BodyHandler onLoaded;
        ErrorHandler onError;
    };

    void work();
    void perform(Request& request);

    MainThreadQueue& _queue;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Request> _pending;
    std::atomic<bool> _stopping{false};
    std::vector<std::thread> _workers;
};

}  // namespace platform
