#pragma once

#include <filesystem>
#include <memory>

#include "platform/time/TimeServices.h"

namespace framework {
class Injector;
}
namespace platform {
class Application;
class ApplicationDisplayControl;
class LocalStoreProvider;
class PushNotifications;
class CosmeticRandom;
class Random;
class ShareClient;
class SoundBackend;
class StandInAdvertSdk;
class SystemLoader;
}  // namespace platform
class Settings;

// The platform's services for one run of the game, made over the running application: timers and the
// display-clock juggler, the asset loader, the local stores, sound, the advertising and notification
// stand-ins, sharing, display control and the two random streams (the model's and the cosmetic one).
// `mapInto` hands them to a context's injector.
class PlatformServices {
  public:
    PlatformServices(platform::Application& application, const std::filesystem::path& assetRoot,
                     const Settings& settings);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    void mapInto(framework::Injector& injector);

    platform::TimerScheduler& timers() { return _time.timers(); }
    platform::Juggler& juggler() { return _time.juggler(); }
    const std::shared_ptr<platform::SystemLoader>& loader() const { return _loader; }

  private:
    platform::Application& _application;
    platform::TimeServices _time;
    std::shared_ptr<platform::SystemLoader> _loader;
    std::shared_ptr<platform::LocalStoreProvider> _stores;
    std::shared_ptr<platform::SoundBackend> _sound;
    std::shared_ptr<platform::PushNotifications> _push;
    std::shared_ptr<platform::StandInAdvertSdk> _advert;
    std::shared_ptr<platform::ApplicationDisplayControl> _display;
    std::shared_ptr<platform::ShareClient> _share;
    std::shared_ptr<platform::Random> _random;
    std::shared_ptr<platform::CosmeticRandom> _cosmeticRandom;
};
