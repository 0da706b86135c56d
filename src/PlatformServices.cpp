/*
 * Builds the platform objects the game runs on and offers them to the game through the injector.
 * The constructor makes them from the application, its options and the settings; mapInto() then
 * publishes each under the type the game asks for. Some are shared with the injector, others are
 * only lent to it.
 */
#include "PlatformServices.h"

#include <chrono>

#include "Settings.h"
#include "framework/Injector.h"
#include "platform/advert/StandInAdvertSdk.h"
#include "platform/advert/StandInVideoScreen.h"
#include "platform/app/Application.h"
#include "platform/app/ApplicationDisplayControl.h"
#include "platform/loader/SystemLoader.h"
#include "platform/notification/StandInPushNotifications.h"
#include "platform/share/StandInShareClient.h"
#include "platform/sound/SdlSoundBackend.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/time/Random.h"

namespace {

// The stand-in advert video writes its countdown with the game's font.
constexpr const char* FONT_ID = "DotGothic24";

// A headless run without a data folder keeps its stores in memory, so it never touches the player's.
platform::LocalStoreProvider makeStores(const platform::Options& options) {
    // A given folder wins even in a headless run; the default folder is used only when neither
    // option is set.
    if (options.dataDir) return platform::LocalStoreProvider::inDirectory(*options.dataDir);
    if (options.headless) return platform::LocalStoreProvider::inMemory();
    return platform::LocalStoreProvider::inDirectory(platform::LocalStoreProvider::defaultDirectory());
}

std::uint64_t makeSeed(const platform::Options& options) {
    // With a fixed seed of 5 the game's stream starts from 5 and the cosmetic one from ~5, which
    // is 18446744073709551610. Without one, each call reads the clock anew.
    if (options.seed) return *options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// A shared handle to an object something else owns for longer than the injector lives.
template <class T>
std::shared_ptr<T> borrowed(T& object) {
    // Sharing ownership with an empty pointer gives a handle that points to the object but owns
    // nothing, so dropping the last copy deletes nothing.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

}  // namespace

// Members are initialised in the order the class declares them, so _stores must be declared before
// _push, and _time before _advert, which use them.
PlatformServices::PlatformServices(platform::Application& application, const std::filesystem::path& assetRoot,
                                   const Settings& settings)
    : _application(application),
      _time(application),
      _loader(std::make_shared<platform::SystemLoader>(assetRoot, application.mainThreadQueue())),
      _stores(std::make_shared<platform::LocalStoreProvider>(makeStores(application.options()))),
      _sound(std::make_shared<platform::SdlSoundBackend>(assetRoot, application.mainThreadQueue())),
      _push(std::make_shared<platform::StandInPushNotifications>(_stores->store("notification_schedule"))),
      _advert(std::make_shared<platform::StandInAdvertSdk>(
          _time.timers(),
          platform::StandInAdvertSdk::Settings{settings.rewardedVideoAmount, settings.rewardedVideoSeconds},
          [screen = std::make_shared<platform::StandInVideoScreen>(application, FONT_ID)](int secondsLeft) {
              // The callback owns the screen through its capture, so the screen lives as long as
              // the callback.
              screen->present(secondsLeft);
          })),
      _display(std::make_shared<platform::ApplicationDisplayControl>(application)),
      _share(std::make_shared<platform::StandInShareClient>(application.mainThreadQueue())),
      _random(std::make_shared<platform::Random>(makeSeed(application.options()))),
      // Seeded from the same seed, so a fixed seed fixes the looks too, on a stream of its own.
      _cosmeticRandom(std::make_shared<platform::CosmeticRandom>(~makeSeed(application.options()))) {}

PlatformServices::~PlatformServices() = default;

// The lent objects must outlive every handle the injector gives out.
void PlatformServices::mapInto(framework::Injector& injector) {
    injector.mapValue<platform::Application>(borrowed(_application));
    injector.mapValue<platform::Clock>(borrowed(_application.clock()));
    injector.mapValue<platform::TimerScheduler>(borrowed(_time.timers()));
    injector.mapValue<platform::Juggler>(borrowed(_time.juggler()));
    injector.mapValue<platform::Loader>(_loader);
    injector.mapValue<platform::LocalStoreProvider>(_stores);
    injector.mapValue<platform::SoundBackend>(_sound);
    injector.mapValue<platform::AdvertSdk>(_advert);
    injector.mapValue<platform::PushNotifications>(_push);
    injector.mapValue<platform::DisplayControl>(_display);
    injector.mapValue<platform::ShareClient>(_share);
    // The two random streams have separate types, so a draw for looks cannot shift the game's
    // results.
    injector.mapValue<platform::RandomSource>(_random);
    injector.mapValue<platform::CosmeticRandom>(_cosmeticRandom);
    injector.mapValue<platform::BrowserLauncher>(borrowed(_application.browser()));
}
