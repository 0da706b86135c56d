/*
 * Reads an asset through the installed `AssetLoader` and asks again on failure, each retry being a
 * fresh `readWithRetries` with one attempt fewer. The type of the `loaded` callback picks the
 * `request` overload, and so text or binary reading.
 */
#include "core/texture/RetryingRead.h"

#include <cstdint>
#include <vector>

#include "Logger.h"
#include "core/texture/AssetLoader.h"
#include "platform/loader/Loader.h"

namespace core::texture {

namespace {

void request(const std::string& path, std::function<void(std::string)> loaded,
             std::function<void(const std::string&)> error) {
    AssetLoader::get().readText(path, std::move(loaded), std::move(error));
}

void request(const std::string& path, std::function<void(std::vector<std::uint8_t>)> loaded,
             std::function<void(const std::string&)> error) {
    AssetLoader::get().readBytes(path, std::move(loaded), std::move(error));
}

}  // namespace

template <class Content>
void readWithRetries(const std::string& path, const std::string& name, int attempts,
                     std::function<void(Content)> loaded, std::function<void()> failed) {
    request(
        path,
        [name, loaded](Content content) {
            Logger::info("load complete - " + name);
            loaded(std::move(content));
        },
        [path, name, attempts, loaded, failed](const std::string&) {
            Logger::error("load failed - " + name);
            // With `attempts` 4, failed reads count down 4, 3, 2, 1, and the fourth failure calls
            // `failed`. Zero or less still reads once.
            if (attempts > 1) {
                readWithRetries<Content>(path, name, attempts - 1, loaded, failed);
            } else {
                failed();
            }
        });
}

// The template is defined here and not in the header, so other sources can use only the `Content`
// types instantiated below.
template void readWithRetries<std::string>(const std::string&, const std::string&, int,
                                           std::function<void(std::string)>, std::function<void()>);
template void readWithRetries<std::vector<std::uint8_t>>(const std::string&, const std::string&, int,
                                                         std::function<void(std::vector<std::uint8_t>)>,
                                                         std::function<void()>);

}  // namespace core::texture
