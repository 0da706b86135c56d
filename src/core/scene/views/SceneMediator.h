#pragma once

#include <string>

#include "core/BaseMediator.h"
#include "core/scene/views/SceneView.h"
#include "platform/time/TweenHandle.h"

namespace core::scene {
struct SceneRow;
}
namespace core::scene::events {
class SceneChangeEvent;
}

namespace core::scene::views {

// Carries out scene changes behind the scene view's cover, registers the game's sounds and opens the
// first scene, and takes the game to the background and back with the application.
//
// One change at a time: a request while the cover darkens or the screen is dark is refused with a
// warning; a request while the cover clears darkens it again from where it stands. A scene reporting
// ready that is not the one being entered is ignored with a warning, and a name without a scene is
// refused with an error, leaving the current scene as it is.
class SceneMediator final : public BaseMediator<SceneView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    enum class Phase { Idle, Darkening, Dark, Lightening };

    void start(const events::SceneChangeEvent& event);
    void enterScene();
    void complete(const events::SceneChangeEvent& event);
    // A script begins: its overlay goes on top of everything in the scene view, the cover too.
    void openScript(const std::string& id);
    // Puts a bar on top of everything in the scene view unless it is shown, or takes it away.
    void showBar(platform::DisplayObject& bar, bool shown);
    void listenToApplication();
    void deactivate();
    void activate();

    Phase _phase = Phase::Idle;
    const SceneRow* _entering = nullptr;
    platform::TweenHandle _fade;
};

}  // namespace core::scene::views
