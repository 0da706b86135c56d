#pragma once

#include <memory>

#include "platform/time/Timer.h"
#include "scenes/title/services/GameDataProxy.h"

namespace scenes::title::services {

// The master data shipped with the application (phones): read half a second after the tap.
class LocalGameDataProxy final : public GameDataProxy {
  public:
    static constexpr std::int64_t WAIT_MS = 500;
    // The document's path under the asset root.
    static inline const std::string PATH = "data/master.json";

    void login() override;

  private:
    void read();

    platform::Timer _wait;
    std::shared_ptr<void> _alive = std::make_shared<int>(0);
};

}  // namespace scenes::title::services
