#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {
class SliceImage;
}

namespace core {

namespace texture {
class TextureFactory;
}

// Base of every view: a display container with the atlas "common" at hand (loaded before the first
// view is made, never freed) and an optional modal layer.
class BaseView : public platform::DisplayObjectContainer {
  public:
    BaseView();

    texture::TextureFactory& common() const { return *_common; }
    // The modal layer made by `setupModal`, or null; mediators fade it in and out.
    const std::shared_ptr<platform::SliceImage>& modal() const { return _modal; }

  protected:
    // Adds a touchable black layer stretched to the design screen, at (x, y) of this view's space, as the
    // topmost child at the time of the call: nothing below it can be touched, even when it is nearly
    // transparent. A view whose origin is the screen centre passes (-320, -480).
    void setupModal(float modalAlpha, float x = 0, float y = 0);
    void onDispose() override;

    texture::TextureFactory* _common;
    std::shared_ptr<platform::SliceImage> _modal;
};

}  // namespace core
