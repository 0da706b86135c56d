/*
 * Turns a scene picture into a share through the Twitter or Facebook app, or into a preview when
 * the device is not a smartphone. share() takes the picture first, then checks that the target app
 * is available, writes the PNG and only then calls the share client; a failure on the way ends in
 * an alert and no share. The client reports back through a status listener that lives exactly as
 * long as this object.
 */
#include "common/share/SceneShare.h"

#include <filesystem>
#include <system_error>

#include "DeviceUtil.h"
#include "Logger.h"
#include "common/alert/event/AlertEvent.h"
#include "common/share/ScenePictureView.h"
#include "framework/Actor.h"
#include "platform/app/Application.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/Texture.h"
#include "platform/share/ShareClient.h"
#include "platform/store/LocalStoreProvider.h"

namespace common::share {

namespace {

using alert::event::AlertEvent;

constexpr const char* SHARE_FILE = "share.png";
constexpr const char* TWITTER_PACKAGE = "com.twitter.android";
constexpr const char* FACEBOOK_PACKAGE = "com.facebook.katana";

}  // namespace

SceneShare::SceneShare(const framework::Actor& owner) : _owner(owner) {
    _statusListener =
        _owner.inject<platform::ShareClient>().addStatusListener([this](const std::string& code) {
            // Nothing sets the flag back, so it stays true through later shares by the same
            // object.
            if (code == "shareComplete") _isShareComplete = true;
        });
}

SceneShare::~SceneShare() {
    // The listener captures `this`, so it must not outlive the object.
    _owner.inject<platform::ShareClient>().removeStatusListener(_statusListener);
}

std::string SceneShare::shareText(Target target, const std::string& name, bool captured) {
    // Facebook ignores `captured`; for Twitter it picks between the "caught" and the "defeated"
    // wording.
    if (target == Target::Facebook) return name + "をつかまえた！";
    return name + "を" + (captured ? "つかまえた！" : "やっつけた！");
}

void SceneShare::share(Target target, const std::string& name, bool captured, const ScenePictureView& picture,
                       platform::DisplayObjectContainer& window) {
    // Captured before any alert is dispatched or preview added, so neither can appear in the shot.
    platform::Bitmap shot = picture.sharePicture(_owner.inject<platform::Application>());
    if (!DeviceUtil::isSmartPhone()) {
        showPreview(std::move(shot), window);
        return;
    }
    auto& client = _owner.inject<platform::ShareClient>();
    const bool twitter = target == Target::Twitter;
    if (twitter ? !client.isTwitterAvailable() : !client.isFacebookAvailable()) {
        _owner.dispatch(twitter ? AlertEvent(AlertEvent::OPEN, "ツイートできません",
                                             "Twitterアプリをインストールしてください")
                                : AlertEvent(AlertEvent::OPEN, "シェアできません",
                                             "Facebookアプリをインストールしてください"));
        return;
    }
    const std::string text = shareText(target, name, captured);
    if (DeviceUtil::isAndroid()) {
        // On Android the app receives the file by its path, so the picture goes into this
        // application's own folder under "Android/data". The same relative path serves for writing
        // and for sharing.
        const std::string path =
            "Android/data/" + _owner.inject<platform::Application>().applicationId() + "/files/" + SHARE_FILE;
        if (!writePicture(shot, path)) return;
        client.shareFileToApp(twitter ? TWITTER_PACKAGE : FACEBOOK_PACKAGE, text, path);
        return;
    }
    // Here the client gets the bitmap itself, yet a failed write still stops the share.
    if (!writePicture(shot, SHARE_FILE)) return;
    if (twitter) {
        client.shareTwitter(text, "", shot);
    } else {
        client.shareFacebook(text, "", shot);
    }
}

bool SceneShare::writePicture(const platform::Bitmap& picture, const std::string& relativePath) const {
    const auto& folder = _owner.inject<platform::LocalStoreProvider>().directory();
    // This text is logged only if there is no folder; the two failures below replace it with their
    // own.
    std::string error = "the game keeps no data folder";
    if (folder) {
        const std::filesystem::path file = *folder / relativePath;
        std::error_code made;
        // A folder that already exists is not an error here, so repeated shares pass and overwrite
        // the same file name.
        std::filesystem::create_directories(file.parent_path(), made);
        if (made) {
            error = made.message();
        } else if (picture.writePng(file.string(), &error)) {
            return true;
        }
    }
    Logger::error("share: the picture could not be written: " + error);
    _owner.dispatch(AlertEvent(AlertEvent::OPEN, "保存に失敗しました", "画像を保存できませんでした"));
    return false;
}

void SceneShare::showPreview(platform::Bitmap picture, platform::DisplayObjectContainer& window) {
    // Without this the window would keep the old preview under the new one, since `_preview` is
    // about to lose track of it.
    if (_preview) window.removeChild(*_preview);
    _preview = std::make_shared<platform::SliceImage>(platform::Texture::fromBitmap(std::move(picture)),
                                                      std::nullopt, platform::Smoothing::Nearest);
    _preview->setPivot(_preview->width() / 2, _preview->height() / 2);
    window.addChild(_preview);
}

}  // namespace common::share
