/*
 * Runs the start-up from application launch until the title may begin, then keeps `Main` alive
 * until shutdown. Control passes through callbacks: `start` hooks the first frame, that frame
 * builds `Main`, the "complete" notice starts the logo timeline, and its end reaches `startTitle`;
 * an "uncover" notice jumps ahead from any point. The logo container doubles as the state flag:
 * while it is set the cover is up, and once it is null the later logo steps return early or go
 * straight to the title. The wallpaper functions are static geometry and pixel work, used once the
 * cover has gone.
 */
#include "Preloader.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "DeviceUtil.h"
#include "Logger.h"
#include "Main.h"
#include "StartupFailure.h"
#include "platform/app/Application.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/log/Log.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimelineBuilder.h"

namespace {

// Untouched, the logo timeline takes 0.3 + 0.2 + 0.3 + 1 = 1.8 seconds up to the fade-out, which
// adds 0.3 + 0.2 = 0.5 more before the title starts.
constexpr double FADE_SECONDS = 0.3;
constexpr double PAUSE_SECONDS = 0.2;
constexpr double HOLD_SECONDS = 1;

// Passes the platform's log lines to the game's logger at the same level. There is no default
// case, so a level added to the enum needs its own line here or its messages are dropped.
void writeToLogger(platform::LogLevel level, std::string_view text) {
    switch (level) {
        case platform::LogLevel::Debug:
            return Logger::debug(text);
        case platform::LogLevel::Info:
            return Logger::info(text);
        case platform::LogLevel::Warning:
            return Logger::warning(text);
        case platform::LogLevel::Error:
            return Logger::error(text);
        case platform::LogLevel::Fatal:
            return Logger::fatal(text);
    }
}

std::filesystem::path assetRootOf(const platform::Options& options) {
    return options.assets ? std::filesystem::path(*options.assets)
                          : std::filesystem::path(GAME_DEFAULT_ASSET_DIR);
}

}  // namespace

// The application is held by reference and must outlive this object; the settings are copied, so
// the caller's may go.
Preloader::Preloader(platform::Application& application, std::filesystem::path assetRoot,
                     const Settings& settings)
    : _application(application), _assetRoot(std::move(assetRoot)), _settings(settings) {}

// Defaulted here and not in the header because `Main` is only declared there, and the `unique_ptr`
// needs the full type to delete it.
Preloader::~Preloader() = default;

std::function<void()> Preloader::launch(platform::Application& application) {
    platform::setLogSink(writeToLogger);
    const platform::Options& options = application.options();
    const std::filesystem::path assetRoot = assetRootOf(options);
    const Settings settings =
        Settings::load(options.settings.value_or((assetRoot / "settings.json").string()));
    // Must come before `start`, whose frame hook builds `Main`, so that the game finds `Const`
    // already filled.
    settings.apply();
    // Comes before `start` too, since choosing the launch image asks `DeviceUtil` for the
    // platform.
    DeviceUtil::setDeviceStrings(application.osName(), application.manufacturer());
    // The player reads the game's language; the reason itself is in the log.
    StartupFailure::installHandler([&application](const std::string&) {
        application.showMessageBox(
            "起動できませんでした",
            "ゲームのデータを読み込めませんでした。\nアプリをインストールし直してください");
        application.exit(1);
    });

    // Has to be owned by a `shared_ptr` before `start` runs, because `start` calls
    // `shared_from_this`.
    auto preloader = std::make_shared<Preloader>(application, assetRoot, settings);
    application.overlay().addChild(preloader);
    preloader->start();
    // The returned function shares ownership of the screen. It takes the screen down first, while
    // the failure handler and the log sink are still in place to serve it.
    return [preloader] {
        preloader->shutdown();
        StartupFailure::installHandler(nullptr);
        platform::setLogSink(nullptr);
    };
}

// The platform is tested before the height, so the height matters on neither Android nor a tablet.
// The limits are exclusive: 1334 gives the 667h image and 1335 the 736h one.
std::string Preloader::getTolvaneLogo(int deviceHeight) {
    if (DeviceUtil::isAndroid()) return "Default_2x_png";
    if (DeviceUtil::isPad()) return "Default_Portrait_2x_ipad_png";
    if (deviceHeight > 1334) return "Default_736h_3x_png";
    if (deviceHeight > 1136) return "Default_667h_2x_png";
    if (deviceHeight > 960) return "Default_568h_2x_png";
    return "Default_2x_png";
}

// Taking the larger ratio leaves no uncovered edge; the other direction overhangs and gets a
// negative offset. A 640 x 1136 image on a 750 x 1334 screen scales by about 1.1743: the width
// overhangs by 1.55, cut to -1 and halved down to x = -1, while y is 0. The image sizes must not
// be zero.
Preloader::Fit Preloader::fitToCover(int deviceWidth, int deviceHeight, int imageWidth, int imageHeight) {
    const double factor = std::max(double(deviceWidth) / imageWidth, double(deviceHeight) / imageHeight);
    // The overhang is split evenly: truncated, then halved rounding down.
    const int x = static_cast<int>(deviceWidth - imageWidth * factor) >> 1;
    const int y = static_cast<int>(deviceHeight - imageHeight * factor) >> 1;
    return {static_cast<float>(factor), x, y};
}

std::vector<Preloader::WallpaperBand> Preloader::wallpaperBands(const platform::Viewport& viewport) {
    using Side = WallpaperBand::Side;
    // The edges are snapped to whole pixels first, so that bar and game neither overlap nor leave
    // a gap. An edge at 88.5 becomes 88, as that pixel's centre lies on it, and one at 88.6
    // becomes 89.
    const platform::Rect game =
        viewport.deviceRect(platform::Stage::DESIGN_WIDTH, platform::Stage::DESIGN_HEIGHT);
    // The first pixel whose centre lies at or past `edge`, as both renderers count them.
    const auto pixelEdge = [](float edge) { return static_cast<float>(std::ceil(edge - 0.5f)); };
    const auto W = static_cast<float>(viewport.deviceWidth), H = static_cast<float>(viewport.deviceHeight);
    const float top = std::clamp(pixelEdge(game.top()), 0.0f, H);
    // The lower limit is `top`, so bottom never lies above top and the bars cannot overlap;
    // `right` is bound to `left` in the same way.
    const float bottom = std::clamp(pixelEdge(game.bottom()), top, H);
    const float left = std::clamp(pixelEdge(game.left()), 0.0f, W);
    const float right = std::clamp(pixelEdge(game.right()), left, W);
    // A band shows as many wallpaper rows as cover its bar at the band's scale, rounded up.
    const auto depth = [&](float extent, float scale) {
        // A bar of 104 pixels at scale 1.5 needs 69.3 rows and gets 70. The small subtraction
        // keeps float noise on an exact quotient from adding a row, and the maximum gives even the
        // thinnest bar one row.
        return std::max(1, static_cast<int>(std::ceil(extent / scale - 0.001f)));
    };
    std::vector<WallpaperBand> bands;
    const auto add = [&](Side side, platform::Rect rect, float extent, float scale) {
        // A bar can be empty on one side only, after rounding; it then gets no band, so no
        // zero-sized picture is made.
        if (extent > 0) bands.push_back({side, rect, depth(extent, scale)});
    };
    // Bars above or below take precedence, so the result holds one pair of sides at most and is
    // empty when the game fills the screen.
    if (top > 0 || bottom < H) {
        add(Side::Top, {0, 0, W, top}, top, viewport.scale);
        add(Side::Bottom, {0, bottom, W, H - bottom}, H - bottom, viewport.scale);
    } else if (left > 0 || right < W) {
        // At a viewport scale of 1, a side bar 90 pixels wide therefore shows 90 / 1.5 = 60 rows.
        const float side = 1.5f * viewport.scale;
        add(Side::Left, {0, 0, left, H}, left, side);
        add(Side::Right, {right, 0, W - right, H}, W - right, side);
    }
    return bands;
}

platform::Bitmap Preloader::bandPicture(const platform::Bitmap& wallpaper, const WallpaperBand& band) {
    using Side = WallpaperBand::Side;
    const int width = wallpaper.width(), height = wallpaper.height(), depth = band.depth;
    // For a picture of at least one row, `height - half` is at least 1, so the remainder in
    // `rowAt` never divides by zero.
    const int half = height / 2, border = std::min(WALLPAPER_BORDER_ROWS, height);
    const bool fromTop = band.side == Side::Top || band.side == Side::Left;
    // The wallpaper row `d` rows in from the screen's edge: the border comes back mirrored along the
    // game's edge, and rows past the picture repeat its inner half.
    const auto rowAt = [&](int d) {
        // With a depth of 100, d = 99 touches the game and takes row 0, and d = 84 takes row 15.
        // The test against `d` mirrors only the half nearer the game, so a bar shallower than two
        // borders keeps its outer rows: at depth 10, d = 7 takes row 2 but d = 2 stays.
        const int fromGame = depth - 1 - d;
        if (fromGame < border && fromGame < d) d = fromGame;
        // In a picture of 200 rows, d = 200 wraps to row 100 and d = 250 to row 150.
        if (d >= height) d = half + (d - half) % (height - half);
        return fromTop ? d : height - 1 - d;
    };
    platform::Bitmap strip(width, depth);
    for (int d = 0; d < depth; ++d) {
        // The screen's edge is the strip's first row for a top or left band and its last for the
        // others. The counter-clockwise turn then brings the first row to the left and the last to
        // the right, where the side bands need them.
        const int row = fromTop ? d : depth - 1 - d;
        std::copy_n(wallpaper.data() + std::size_t(rowAt(d)) * width * 4, std::size_t(width) * 4,
                    strip.data() + std::size_t(row) * width * 4);
    }
    return band.side == Side::Left || band.side == Side::Right ? strip.rotatedCounterClockwise() : strip;
}

std::shared_ptr<platform::SliceImage> Preloader::bandImage(const platform::Bitmap& wallpaper,
                                                           const WallpaperBand& band) {
    platform::Bitmap picture = bandPicture(wallpaper, band);
    // Read after any quarter turn and before the bitmap is moved into the texture. A turned
    // picture of 60 x 640 over a bar of 90 x 960 is scaled by 1.5 both ways.
    const auto width = static_cast<float>(picture.width()), height = static_cast<float>(picture.height());
    auto image = std::make_shared<platform::SliceImage>(platform::Texture::fromBitmap(std::move(picture)),
                                                        std::nullopt, platform::Smoothing::Nearest);
    image->setPosition(band.rect.x, band.rect.y);
    image->setScaleX(band.rect.width / width);
    image->setScaleY(band.rect.height / height);
    // The side bars lie over the game's edges; touches there still belong to the game.
    image->setTouchable(false);
    return image;
}

void Preloader::start() {
    // The callbacks hold the screen by shared pointer, so it stays alive for as long as they are
    // registered.
    auto self = std::static_pointer_cast<Preloader>(shared_from_this());
    _frameHook = _application.addFrameHook([self](double, bool) { self->createMain(); });
    // Leaving before the game has started quits it.
    _deactivateListener = _application.addDeactivateListener([self] { self->_application.exit(0); });
    // The container must exist before the logos are added. The partner logo goes in first, tinted
    // black, and the launch image covers it.
    setupLogoContainer();
    setupQuenLogo();
    setupTolvaneLogo();
}

void Preloader::shutdown() {
    // These two are still registered if shutdown comes before the first frame.
    _application.removeFrameHook(_frameHook);
    _application.removeDeactivateListener(_deactivateListener);
    // The listeners own this object while `_notices` is a member of it; without their removal that
    // cycle would keep the screen alive for good.
    _notices.removeCompleteListener(_completeListener);
    _notices.removeUncoverListener(_uncoverListener);
    // Killed before `Main` goes, since the tweens run on the juggler of its services and their
    // callbacks reach through `_main`.
    _logoTween.kill();
    _fadeoutTween.kill();
    _main.reset();
    // The wallpapers hang on the application's overlay, not on this container, so removing the
    // screen alone would leave them showing.
    for (const auto& wallpaper : _wallpapers) wallpaper->removeFromParent();
    _wallpapers.clear();
    removeFromParent();
}

platform::Bitmap Preloader::loadImage(const std::string& asset) const {
    // "quen_png" is the file startup/quen.png of the asset folder.
    const std::string file = "startup/" + asset.substr(0, asset.rfind("_png")) + ".png";
    std::ifstream in(_assetRoot / file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // Stays the reason when no bytes were read; otherwise `decode` is handed the text to fill in.
    std::string why = "cannot read the file";
    if (auto bitmap = bytes.empty() ? std::nullopt : platform::Bitmap::decode(bytes, &why))
        return std::move(*bitmap);
    Logger::error("load failed - " + file + ": " + why);
    // A missing picture does not stop the start-up: one pixel still has a valid size for the
    // fitting and the band arithmetic.
    return platform::Bitmap(1, 1, 0xFF000000);
}

std::shared_ptr<platform::SliceImage> Preloader::makeFittedImage(const std::string& asset) {
    auto image = std::make_shared<platform::SliceImage>(platform::Texture::fromBitmap(loadImage(asset)));
    const auto& region = image->region();
    const Fit fit = fitToCover(_application.screenWidth(), _application.screenHeight(),
                               static_cast<int>(region.width), static_cast<int>(region.height));
    image->setScale(fit.scale);
    image->setPosition(static_cast<float>(fit.x), static_cast<float>(fit.y));
    return image;
}

void Preloader::setupLogoContainer() {
    _logoContainer = std::make_shared<platform::DisplayObjectContainer>();
    _logoContainer->addChild(std::make_shared<platform::Quad>(static_cast<float>(_application.screenWidth()),
                                                              static_cast<float>(_application.screenHeight()),
                                                              0x000000));
    addChild(_logoContainer);
}

void Preloader::setupQuenLogo() {
    _quenLogo = makeFittedImage("quen_png");
    changeLogoColor(*_quenLogo, 0);
    _logoContainer->addChild(_quenLogo);
}

void Preloader::setupTolvaneLogo() {
    _tolvaneLogo = makeFittedImage(getTolvaneLogo(_application.screenHeight()));
    _logoContainer->addChild(_tolvaneLogo);
}

void Preloader::createMain() {
    // Removed first, so that later frames do not build `Main` again; from here on, leaving the
    // application no longer quits it through this listener.
    _application.removeFrameHook(_frameHook);
    _application.removeDeactivateListener(_deactivateListener);
    auto self = std::static_pointer_cast<Preloader>(shared_from_this());
    // Both listeners are in place before `Main` is built, so an "uncover" sent during its
    // construction is heard.
    _completeListener = _notices.addCompleteListener([self] { self->playLogoSequence(); });
    _uncoverListener = _notices.addUncoverListener([self] { self->uncover(); });
    _main = std::make_unique<Main>(_application, _assetRoot, _settings, _notices);
}

void Preloader::changeLogoColor(platform::SliceImage& logo, double value) {
    const auto level = static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
    logo.setTint(level << 16 | level << 8 | level);
}

void Preloader::playLogoSequence() {
    if (!_logoContainer) {  // uncovered before the title was ready: no logos to play
        startTitle();
        return;
    }
    auto self = std::static_pointer_cast<Preloader>(shared_from_this());
    // Needs `_main` to be set, as its juggler drives the timeline. The launch image is dropped
    // only when black, with the equally black partner logo beneath it, so the change cannot be
    // seen.
    _logoTween = _main->services().juggler().add(
        platform::TimelineBuilder(platform::TimeBase::Seconds)
            .during(platform::Duration::seconds(FADE_SECONDS),
                    [self](double v) { changeLogoColor(*self->_tolvaneLogo, 1 - v); })
            .wait(platform::Duration::seconds(PAUSE_SECONDS))
            .call([self] { self->disposeLogo(self->_tolvaneLogo); })
            .during(platform::Duration::seconds(FADE_SECONDS),
                    [self](double v) { changeLogoColor(*self->_quenLogo, v); })
            .call([self] { self->readyLogo(); })
            .wait(platform::Duration::seconds(HOLD_SECONDS))
            .call([self] { self->fadeoutLogo(); })
            .build());
}

// Called once the partner logo is fully lit, so taps during the earlier fades have no effect.
void Preloader::readyLogo() {
    auto self = std::static_pointer_cast<Preloader>(shared_from_this());
    _logoContainer->addTouchListener([self](platform::TouchEvent& event) {
        if (event.phase() == platform::TouchPhase::Ended) self->onClickLogo();
    });
}

void Preloader::onClickLogo() {
    // Ends the hold, whose last step would otherwise call `fadeoutLogo` a second time.
    stopLogoAnimation();
    fadeoutLogo();
}

void Preloader::stopLogoAnimation() {
    _logoTween.kill();
}

void Preloader::fadeoutLogo() {
    // Ignores a call when the cover has gone or the fade is already running, so the title is not
    // started by two timelines.
    if (!_logoContainer || _fadeoutTween.running()) return;
    _logoContainer->removeTouchListeners();
    auto self = std::static_pointer_cast<Preloader>(shared_from_this());
    _fadeoutTween = _main->services().juggler().add(
        platform::TimelineBuilder(platform::TimeBase::Seconds)
            .during(platform::Duration::seconds(FADE_SECONDS),
                    [self](double v) { changeLogoColor(*self->_quenLogo, 1 - v); })
            .wait(platform::Duration::seconds(PAUSE_SECONDS))
            .call([self] { self->disposeLogo(self->_quenLogo); })
            .call([self] { self->startTitle(); })
            .build());
}

// Takes the member itself by reference and empties it, so disposing of the same logo again does
// nothing.
void Preloader::disposeLogo(std::shared_ptr<platform::SliceImage>& logo) {
    if (!logo) return;
    logo->removeFromParent();
    logo->dispose();
    logo.reset();
}

// Reached from the end of the fade-out, from `uncover`, or from "complete" when the cover has
// already gone. The bars are dressed before the title is told to start.
void Preloader::startTitle() {
    removeLogoContainer();
    setupWallpaper();
    _notices.sendStartTitle();
}

// Nothing the game shows the player may stay hidden under the start-up screen. Once the title is ready it
// starts at once, as after the logos; before that, it starts as soon as it is ready.
void Preloader::uncover() {
    if (!_logoContainer) return;
    // The timelines dereference the logos on each step, so they must stop before the logos are
    // disposed of.
    _logoTween.kill();
    _fadeoutTween.kill();
    // "Complete" is sent only once: if it has passed, the title must be started here; if not,
    // `playLogoSequence` will find no container and start it then.
    if (_notices.completed()) {
        startTitle();
    } else {
        removeLogoContainer();
    }
}

void Preloader::removeLogoContainer() {
    if (!_logoContainer) return;
    disposeLogo(_tolvaneLogo);
    disposeLogo(_quenLogo);
    _logoContainer->removeFromParent();
    _logoContainer.reset();
}

void Preloader::setupWallpaper() {
    using Side = WallpaperBand::Side;
    // A screen of the design's own shape has no bars to fill, so the pictures are not even decoded.
    const auto bands = wallpaperBands(_application.viewport());
    if (bands.empty()) return;
    const platform::Bitmap top = loadImage("wallpaper_top_png");
    const platform::Bitmap bottom = loadImage("wallpaper_bottom_png");
    for (const WallpaperBand& band : bands) {
        // The left bar shares the top picture and the right bar the bottom one.
        const bool fromTop = band.side == Side::Top || band.side == Side::Left;
        auto image = bandImage(fromTop ? top : bottom, band);
        _application.overlay().addChild(image);
        _wallpapers.push_back(std::move(image));
    }
}
