/*
 * Answers file requests from the asset root and passes URLs on to the HTTP client. Both file
 * methods share one template that differs only in the container it fills. The file is read during
 * the call itself, on the caller's thread, while both success and failure are posted, so no
 * handler runs before the call returns.
 */
#include "platform/loader/SystemLoader.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "platform/loader/AssetPath.h"

namespace platform {

SystemLoader::SystemLoader(std::filesystem::path assetRoot, MainThreadQueue& queue)
    : _assetRoot(std::move(assetRoot)), _queue(queue), _http(queue) {}

void SystemLoader::readBytes(const std::string& path, BytesHandler onLoaded, ErrorHandler onError) {
    read<std::vector<std::uint8_t>>(path, std::move(onLoaded), std::move(onError));
}

void SystemLoader::readText(const std::string& path, TextHandler onLoaded, ErrorHandler onError) {
    read<std::string>(path, std::move(onLoaded), std::move(onError));
}

void SystemLoader::httpGet(const std::string& url, int timeoutMs, TextHandler onLoaded,
                           ErrorHandler onError) {
    _http.get(url, timeoutMs, std::move(onLoaded), std::move(onError));
}

template <class Container, class Handler>
void SystemLoader::read(const std::string& path, Handler onLoaded, ErrorHandler onError) {
    // Moves onError out of the enclosing call, so it can be used once; each use below returns
    // straight away.
    auto fail = [&](std::string message) {
        _queue.post([onError = std::move(onError), message = std::move(message)] {
            if (onError) onError(message);
        });
    };
    std::string whyNot;
    const auto file = resolveAssetPath(_assetRoot, path, whyNot);
    if (!file) return fail(whyNot);
    std::error_code error;
    // The error_code overload reports trouble as false instead of throwing; folders are turned
    // away here too.
    if (!std::filesystem::is_regular_file(*file, error))
        return fail("cannot read " + path + ": no such file");
    std::ifstream in(*file, std::ios::binary);
    // Stream-buffer iterators copy every byte, whitespace included; the extra parentheses keep the
    // line from being parsed as a function declaration.
    Container content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that exists but cannot be opened has its fail bit set without end-of-file, and ends
    // here.
    if (!in.good() && !in.eof()) return fail("cannot read " + path);
    _queue.post([onLoaded = std::move(onLoaded), content = std::move(content)]() mutable {
        if (onLoaded) onLoaded(std::move(content));
    });
}

}  // namespace platform
