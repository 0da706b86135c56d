#pragma once

#include <map>
#include <string>

#include "platform/app/MainThreadQueue.h"
#include "platform/loader/Loader.h"

namespace platform {

// A loader for tests: files and URLs are whatever the test puts in, each can be made to fail a given
// number of times before it loads, and every request is counted. Answers go through the queue like the
// real loader's.
class FakeLoader final : public Loader {
  public:
    explicit FakeLoader(MainThreadQueue& queue) : _queue(queue) {}

    // Content for a file path or a URL.
    void set(const std::string& pathOrUrl, std::string content);
    // The next `times` requests of the path or URL fail, even when it has content.
    void failNext(const std::string& pathOrUrl, int times);
    int requestCount(const std::string& pathOrUrl) const;

    void readBytes(const std::string& path, BytesHandler onLoaded, ErrorHandler onError) override;
    void readText(const std::string& path, TextHandler onLoaded, ErrorHandler onError) override;
    void httpGet(const std::string& url, int timeoutMs, TextHandler onLoaded, ErrorHandler onError) override;

  private:
    // Counts the request; true with the content to answer with, or false with the error message.
    bool answer(const std::string& pathOrUrl, std::string& contentOrError);
    void fail(std::string message, ErrorHandler onError);

    MainThreadQueue& _queue;
    std::map<std::string, std::string> _contents;
    std::map<std::string, int> _failuresLeft;
    std::map<std::string, int> _requests;
};

}  // namespace platform
