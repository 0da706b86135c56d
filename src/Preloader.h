#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Settings.h"
#include "StartupNotices.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/geom/Point.h"
#include "platform/time/TweenHandle.h"

namespace platform {
class Application;
class Bitmap;
class SliceImage;
}  // namespace platform
class Main;

// The start-up screen on the native layer (device pixels, above the game): the launch image over black
// until the title is ready, then the launch image fades to black, the partner logo fades in, stays a
// second (a tap cuts it short) and fades out; then the letterbox bars get their wallpapers and the title
// is told to start. It makes `Main` on the first frame and holds it for the run.
class Preloader : public platform::DisplayObjectContainer {
  public:
    // Where a picture fitted to cover the screen goes: scaled by `scale`, its top-left corner at (x, y).
    struct Fit {
        float scale;
        int x, y;
    };
    // One wallpaper band: a band of width x height pixels, black, with its wallpaper (turned a quarter
    // turn counter-clockwise for a side band) drawn at (drawX, drawY), shown at (x, y) scaled by `scale`.
    struct WallpaperBand {
        enum class Side { Top, Bottom, Left, Right };
        Side side;
        int width, height;
        int drawX, drawY;
        float x, y, scale;
    };

    Preloader(platform::Application& application, std::filesystem::path assetRoot, const Settings& settings);
    ~Preloader() override;

    // Sets the game up on the application: the log, the settings, the device strings, the start-up
    // failure handler, and the start-up screen on the native layer. Returns what takes it all down
    // again once the application has stopped running.
    static std::function<void()> launch(platform::Application& application);

    // The launch image for the device: "Default_2x_png" and its siblings.
    static std::string getTolvaneLogo(int deviceHeight);
    static Fit fitToCover(int deviceWidth, int deviceHeight, int imageWidth, int imageHeight);
    static std::vector<WallpaperBand> wallpaperBands(double scale, platform::Point offset, int deviceWidth,
                                                     int deviceHeight, int topWidth, int topHeight,
                                                     int bottomWidth, int bottomHeight);

    // Shows the launch image and waits for the first frame to make `Main`.
    void start();
    void fadeoutLogo();
    // Drops `Main` and everything it runs; the application is about to go.
    void shutdown();

    Main* main() const { return _main.get(); }
    StartupNotices& notices() { return _notices; }
    bool logoSequenceDone() const { return _logoContainer == nullptr; }

  private:
    platform::Bitmap loadImage(const std::string& asset) const;
    std::shared_ptr<platform::SliceImage> makeFittedImage(const std::string& asset);
    void setupLogoContainer();
    void setupQuenLogo();
    void setupTolvaneLogo();
    void createMain();
    void playLogoSequence();
    void readyLogo();
    void onClickLogo();
    void stopLogoAnimation();
    void disposeLogo(std::shared_ptr<platform::SliceImage>& logo);
    void startTitle();
    void uncover();
    void removeLogoContainer();
    void setupWallpaper();
    static void changeLogoColor(platform::SliceImage& logo, double value);

    platform::Application& _application;
    std::filesystem::path _assetRoot;
    Settings _settings;
    StartupNotices _notices;
    std::unique_ptr<Main> _main;
    std::shared_ptr<platform::DisplayObjectContainer> _logoContainer;
    std::shared_ptr<platform::SliceImage> _quenLogo;
    std::shared_ptr<platform::SliceImage> _tolvaneLogo;
    platform::TweenHandle _logoTween;
    platform::TweenHandle _fadeoutTween;
    std::vector<std::shared_ptr<platform::SliceImage>> _wallpapers;
    platform::ListenerId _frameHook = 0;
    platform::ListenerId _deactivateListener = 0;
    platform::ListenerId _completeListener = 0;
    platform::ListenerId _uncoverListener = 0;
};
