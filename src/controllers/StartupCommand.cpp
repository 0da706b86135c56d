/*
 * Chains the start of the game through callbacks, so that each step begins only when the one
 * before it has succeeded. A failed load or an absent stage is reported and ends the chain there,
 * before any frame listener or view is added.
 */
#include "controllers/StartupCommand.h"

#include <memory>

#include "StartupFailure.h"
#include "core/scene/views/SceneView.h"
#include "core/texture/BitmapFontFactory.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/Stage.h"
#include "platform/store/LocalStoreProvider.h"

namespace controllers {

namespace {
const char* const COMMON_ATLAS = "common";
const char* const FONT = "DotGothic24";
}  // namespace

void StartupCommand::execute() {
    // The callbacks come later, from the loader: hold the command until they have run.
    auto self = std::static_pointer_cast<StartupCommand>(shared_from_this());
    core::texture::TextureFactory::getInstance(COMMON_ATLAS)
        .init([self] { self->loadFont(); },
              [] {
                  StartupFailure::report(std::string("the atlas ") + COMMON_ATLAS + " could not be loaded");
              });
}

// Takes a shared reference of its own, since the one in the atlas callback lasts only as long as
// that callback.
void StartupCommand::loadFont() {
    auto self = std::static_pointer_cast<StartupCommand>(shared_from_this());
    core::texture::BitmapFontFactory::getInstance(FONT).init(
        [self] { self->start(); },
        [] { StartupFailure::report(std::string("the font ") + FONT + " could not be loaded"); });
}

void StartupCommand::start() {
    platform::Stage* stage = contextView().stage();
    if (!stage) {
        StartupFailure::report("the context view is not on the stage");
        return;
    }
    stage->setColor(0x000000);
    auto self = std::static_pointer_cast<StartupCommand>(shared_from_this());
    // Looked up once, and before the listener that reads it in every frame is added.
    _stores = &inject<platform::LocalStoreProvider>();
    stage->addFrameListener([self](double) {
        // The update goes out first, so that a store flushed while it is handled is saved in this
        // frame and not in the next.
        self->dispatch(self->_update);
        if (self->_stores->hasHeldWrites()) self->dispatch(self->_save);
    });
    contextView().addChild(std::make_shared<core::scene::views::SceneView>());
}

}  // namespace controllers
