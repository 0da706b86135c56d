/*
 * Builds a log line for each share and hands it to complete(), which logs it and posts the
 * "shareComplete" status, so listeners are called from the queue rather than inside the share
 * call.
 */
#include "platform/share/StandInShareClient.h"

#include "platform/log/Log.h"

namespace platform {

namespace {

std::string pictureSize(const Bitmap& picture) {
    return std::to_string(picture.width()) + "x" + std::to_string(picture.height());
}

}  // namespace

void StandInShareClient::shareTwitter(const std::string& text, const std::string& link,
                                      const Bitmap& picture) {
    complete("share: to Twitter \"" + text + "\" link \"" + link + "\" picture " + pictureSize(picture));
}

void StandInShareClient::shareFacebook(const std::string& text, const std::string& link,
                                       const Bitmap& picture) {
    complete("share: to Facebook \"" + text + "\" link \"" + link + "\" picture " + pictureSize(picture));
}

void StandInShareClient::shareFileToApp(const std::string& package, const std::string& text,
                                        const std::string& path) {
    complete("share: file " + path + " to " + package + " \"" + text + "\"");
}

void StandInShareClient::complete(const std::string& what) {
    log(LogLevel::Info, what);
    // The queued task holds a weak pointer to _self, which the client alone owns, so lock() fails
    // once the client is destroyed.
    _queue.post([self = std::weak_ptr<StandInShareClient*>(_self)] {
        if (auto client = self.lock()) (*client)->sendStatus("shareComplete");
    });
}

}  // namespace platform
