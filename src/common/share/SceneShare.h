#pragma once

#include <memory>
#include <string>

#include "platform/display/ListenerList.h"
#include "platform/display/SliceImage.h"

namespace framework {
class Actor;
}
namespace platform {
class DisplayObjectContainer;
}

namespace common::share {

class ScenePictureView;

// Shares a scene picture of a monster to an app. On a phone the picture is written as "share.png"
// into the data folder and handed to the app with a text; on a desktop it is only shown, centred on
// the window, in place of the previous one. A picture that cannot be written is not shared: an alert
// says so. Made by the mediator of a share screen for as long as its view is shown.
class SceneShare {
  public:
    enum class Target { Twitter, Facebook };

    explicit SceneShare(const framework::Actor& owner);
    ~SceneShare();
    SceneShare(const SceneShare&) = delete;
    SceneShare& operator=(const SceneShare&) = delete;

    // `captured`: whether the monster can be caught (it decides the Twitter text).
    void share(Target target, const std::string& name, bool captured, const ScenePictureView& picture,
               platform::DisplayObjectContainer& window);
    // Whether a share has reported itself finished.
    bool isShareComplete() const { return _isShareComplete; }

    static std::string shareText(Target target, const std::string& name, bool captured);

  private:
    void showPreview(platform::Bitmap picture, platform::DisplayObjectContainer& window);
    bool writePicture(const platform::Bitmap& picture, const std::string& relativePath) const;

    const framework::Actor& _owner;
    platform::ListenerId _statusListener;
    platform::SliceImagePtr _preview;
    bool _isShareComplete = false;
};

}  // namespace common::share
