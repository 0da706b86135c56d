/*
 * Runs queued GETs on worker threads and posts each outcome to the main-thread queue. get() adds a
 * request under the mutex and wakes one worker; work() takes requests in order and hands them to
 * perform(), which blocks its own thread for the length of the transfer. The stop flag is shared
 * by all of them: it ends the waiting loops, aborts transfers through the progress callback and
 * holds back answers of requests cut short.
 */
#include "platform/loader/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

// Large enough for any document of the game; a body beyond it is an error, not an out-of-memory.
constexpr std::size_t MAX_BODY_BYTES = 64 * 1024 * 1024;

// What the curl callbacks get as their user pointer; it lives on perform()'s stack for the whole
// transfer.
struct Transfer {
    std::string body;
    const std::atomic<bool>* stopping;
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // The size is tested before appending, so the body never grows past the limit. libcurl treats
    // a return value other than the offered byte count as a write error.
    if (transfer->body.size() + bytes > MAX_BODY_BYTES) return 0;  // aborts the transfer
    transfer->body.append(data, bytes);
    return bytes;
}

// Any value but 0 makes libcurl give up the transfer, so a shutdown need not wait for the
// time-out.
int abortWhenStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

// The static local runs the global set-up once per process, even with several clients, and before
// the first worker starts using libcurl.
void initialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& queue, int workerCount) : _queue(queue) {
    initialiseCurlOnce();
    // At least one worker is started, since with none a request would wait forever.
    for (int i = 0; i < std::max(workerCount, 1); ++i) _workers.emplace_back([this] { work(); });
}

HttpClient::~HttpClient() {
    {
        // The flag is set under the mutex although it is atomic: otherwise a worker could test it,
        // miss the notification and then sleep for good, and join() would hang.
        std::lock_guard lock(_mutex);
        _stopping = true;
        _pending.clear();
    }
    _wake.notify_all();
    for (auto& worker : _workers) worker.join();
}

void HttpClient::get(std::string url, int timeoutMs, BodyHandler onLoaded, ErrorHandler onError) {
    {
        std::lock_guard lock(_mutex);
        _pending.push_back({std::move(url), timeoutMs > 0 ? timeoutMs : DEFAULT_TIMEOUT_MS,
                            std::move(onLoaded), std::move(onError)});
    }
    _wake.notify_one();
}

void HttpClient::work() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(_mutex);
            // The predicate is tested again after each wake-up, which covers spurious ones and
            // requests queued before the worker began to wait.
            _wake.wait(lock, [this] { return _stopping || !_pending.empty(); });
            if (_stopping) return;
            request = std::move(_pending.front());
            _pending.pop_front();
        }
        // The lock is released by now, so other workers can take requests and get() is not held up
        // during the transfer.
        perform(request);
    }
}

void HttpClient::perform(Request& request) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    Transfer transfer{{}, &_stopping};
    char detail[CURL_ERROR_SIZE] = {};
    CURLcode code = CURLE_FAILED_INIT;
    long status = 0;
    if (curl) {
        CURL* handle = curl.get();
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
        // Keeps libcurl from using signals for time-outs, which does not work in a process with
        // several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
        // libcurl calls the progress callback only when progress is switched on; without this line
        // abortWhenStopping would never run.
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        code = curl_easy_perform(handle);
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    }
    if (_stopping) return;

    // libcurl reports a 404 as CURLE_OK because the transfer itself worked, so the status has to
    // be tested as well.
    if (code == CURLE_OK && status < 400) {
        _queue.post([onLoaded = std::move(request.onLoaded), body = std::move(transfer.body)]() mutable {
            if (onLoaded) onLoaded(std::move(body));
        });
        return;
    }
    std::string message = "GET " + request.url + " failed: ";
    if (code == CURLE_OK) {
        message += "HTTP status " + std::to_string(status);
    } else {
        // libcurl may leave the buffer empty; the general text for the code then stands in.
        message += detail[0] ? detail : curl_easy_strerror(code);
    }
    _queue.post([onError = std::move(request.onError), message = std::move(message)] {
        if (onError) onError(message);
    });
}

}  // namespace platform
