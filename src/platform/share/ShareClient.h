#pragma once

#include <functional>
#include <string>

#include "platform/display/ListenerList.h"
#include "platform/render/Bitmap.h"

namespace platform {

// The device's social sharing: whether an app can take a share, sharing a text and a picture to it,
// handing a picture file to an app by its package name, and status notices ("shareComplete" when a share
// has finished).
class ShareClient {
  public:
    using StatusListener = std::function<void(const std::string& code)>;

    virtual ~ShareClient() = default;
    virtual bool isTwitterAvailable() const = 0;
    virtual bool isFacebookAvailable() const = 0;
    virtual void shareTwitter(const std::string& text, const std::string& link, const Bitmap& picture) = 0;
    virtual void shareFacebook(const std::string& text, const std::string& link, const Bitmap& picture) = 0;
    // `path` is relative to the documents folder.
    virtual void shareFileToApp(const std::string& package, const std::string& text,
                                const std::string& path) = 0;

    ListenerId addStatusListener(StatusListener listener) { return _listeners.add(std::move(listener)); }
    void removeStatusListener(ListenerId id) { _listeners.remove(id); }

  protected:
    void sendStatus(const std::string& code) { _listeners.call(code); }

  private:
    ListenerList<const std::string&> _listeners;
};

}  // namespace platform
