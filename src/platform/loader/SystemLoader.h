#pragma once

#include <filesystem>

#include "platform/app/MainThreadQueue.h"
#include "platform/loader/HttpClient.h"
#include "platform/loader/Loader.h"

namespace platform {

// The real loader: files under the asset root (read at once, answered through the queue) and HTTP(S)
// with libcurl on worker threads. Must be destroyed before the queue it posts to.
class SystemLoader final : public Loader {
  public:
    SystemLoader(std::filesystem::path assetRoot, MainThreadQueue& queue);

    void readBytes(const std::string& path, BytesHandler onLoaded, ErrorHandler onError) override;
    void readText(const std::string& path, TextHandler onLoaded, ErrorHandler onError) override;
    void httpGet(const std::string& url, int timeoutMs, TextHandler onLoaded, ErrorHandler onError) override;

    const std::filesystem::path& assetRoot() const { return _assetRoot; }

  private:
    // Reads the file into a container of chars or bytes and posts the answer.
    template <class Container, class Handler>
    void read(const std::string& path, Handler onLoaded, ErrorHandler onError);

    std::filesystem::path _assetRoot;
    MainThreadQueue& _queue;
    HttpClient _http;
};

}  // namespace platform
