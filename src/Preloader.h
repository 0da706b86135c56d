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
#include "platform/geom/Rect.h"
#include "platform/render/Viewport.h"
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
    // One wallpaper band filling a letterbox bar: `rect` is the bar in device pixels, its edges whole
    // pixels that meet the game's picture exactly (a pixel belongs to the game when its centre lies in
    // the game's rectangle). The band shows `depth` rows of its wallpaper counted from the screen's edge
    // (turned a quarter turn counter-clockwise for a side band), stretched over the bar.
    // The rows along a wallpaper's outer edge that hold its border; a band repeats them, mirrored, along
    // the game's edge.
    static constexpr int WALLPAPER_BORDER_ROWS = 16;
    struct WallpaperBand {
        enum class Side { Top, Bottom, Left, Right };
        Side side;
        platform::Rect rect;
        int depth;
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
    // The bands around the game's picture as `viewport` places it: above and below it on a screen taller
    // than the design, else left and right of it on a wider one (drawn half as large again, so that a
    // wallpaper's width spans the screen's height).
    static std::vector<WallpaperBand> wallpaperBands(const platform::Viewport& viewport);
    // The band's picture: its wallpaper's rows from the screen's edge inwards, the wallpaper's inner half
    // repeated where the bar is deeper than the wallpaper, framed along the game's edge by the wallpaper's
    // own border (its outermost rows, mirrored).
    static platform::Bitmap bandPicture(const platform::Bitmap& wallpaper, const WallpaperBand& band);
    // The band shown: its picture stretched over the band's rectangle, taking no touches.
    static std::shared_ptr<platform::SliceImage> bandImage(const platform::Bitmap& wallpaper,
                                                           const WallpaperBand& band);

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
