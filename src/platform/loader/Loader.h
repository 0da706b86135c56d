#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Reads the application's files (paths relative to the asset root) and fetches URLs. Every request
// answers later, through the main-thread queue: exactly one of onLoaded and onError runs, on the main
// thread, never inside the call that made the request. A caller that may be gone by then must not
// capture a raw pointer to itself.
class Loader {
  public:
    using BytesHandler = std::function<void(std::vector<std::uint8_t>)>;
    using TextHandler = std::function<void(std::string)>;
    using ErrorHandler = std::function<void(const std::string& message)>;

    virtual ~Loader() = default;

    virtual void readBytes(const std::string& path, BytesHandler onLoaded, ErrorHandler onError) = 0;
    virtual void readText(const std::string& path, TextHandler onLoaded, ErrorHandler onError) = 0;
    // An HTTP(S) GET; a status of 400 and above, a network failure and the time-out are errors.
    virtual void httpGet(const std::string& url, int timeoutMs, TextHandler onLoaded,
                         ErrorHandler onError) = 0;
};

}  // namespace platform
