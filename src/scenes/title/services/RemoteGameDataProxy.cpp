/*
 * Fetches the document over HTTP and feeds the answer to the base class. An unusable address fails
 * at once inside login, without a request; other failures arrive later through the loader's
 * callback.
 */
#include "scenes/title/services/RemoteGameDataProxy.h"

#include <algorithm>
#include <cctype>

#include "Const.h"
#include "Logger.h"
#include "platform/loader/Loader.h"

namespace scenes::title::services {

bool RemoteGameDataProxy::isFetchableUrl(const std::string& url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto hostAfter = [&](const std::string& scheme) {
        return lower.starts_with(scheme) && url.size() > scheme.size() && url[scheme.size()] != '/';
    };
    return hostAfter("http://") || hostAfter("https://");
}

void RemoteGameDataProxy::login() {
    const std::string& url = Const::API_URL();
    if (!isFetchableUrl(url)) {
        Logger::error("no http or https game server in the settings - \"" + url + "\"");
        outputError();
        return;
    }
    const auto id = ++_requestId;
    std::weak_ptr<void> alive = _alive;
    // The lifetime test comes first because _requestId is read through this. After two calls the
    // ids are 1 and 2, and both a text and an error for 1 are dropped.
    const auto current = [this, alive, id] { return !alive.expired() && id == _requestId; };
    inject<platform::Loader>().httpGet(
        url, _timeoutMs,
        [this, current](std::string text) {
            if (current()) parseData(text);
        },
        [this, current, url](const std::string& message) {
            if (!current()) return;
            Logger::error("master data request failed - " + url + ": " + message);
            outputError();
        });
}

}  // namespace scenes::title::services
