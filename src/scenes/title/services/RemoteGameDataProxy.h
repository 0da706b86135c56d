#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "scenes/title/services/GameDataProxy.h"

namespace scenes::title::services {

// The master data fetched from the game server (desktop systems). A failed, timed-out or unusable
// answer opens the request-failure dialogue; the next tap asks again.
class RemoteGameDataProxy final : public GameDataProxy {
  public:
    static constexpr int DEFAULT_TIMEOUT_MS = 10'000;

    void login() override;

    void setTimeoutMs(int timeoutMs) { _timeoutMs = timeoutMs; }
    // Only http and https addresses are asked for.
    static bool isFetchableUrl(const std::string& url);

  private:
    int _timeoutMs = DEFAULT_TIMEOUT_MS;
    // Only the answer to the newest request counts.
    std::uint64_t _requestId = 0;
    std::shared_ptr<void> _alive = std::make_shared<int>(0);
};

}  // namespace scenes::title::services
