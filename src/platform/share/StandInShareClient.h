#pragma once

#include <memory>

#include "platform/app/MainThreadQueue.h"
#include "platform/share/ShareClient.h"

namespace platform {

// Sharing on a machine without social apps: every app counts as available, each share is logged, and
// the finished-share notice arrives on the main thread a moment later, as from a phone.
class StandInShareClient final : public ShareClient {
  public:
    explicit StandInShareClient(MainThreadQueue& queue) : _queue(queue) {}

    bool isTwitterAvailable() const override { return true; }
    bool isFacebookAvailable() const override { return true; }
    void shareTwitter(const std::string& text, const std::string& link, const Bitmap& picture) override;
    void shareFacebook(const std::string& text, const std::string& link, const Bitmap& picture) override;
    void shareFileToApp(const std::string& package, const std::string& text,
                        const std::string& path) override;

  private:
    void complete(const std::string& what);

    MainThreadQueue& _queue;
    // Notices still queued when the client goes are dropped.
    std::shared_ptr<StandInShareClient*> _self = std::make_shared<StandInShareClient*>(this);
};

}  // namespace platform
