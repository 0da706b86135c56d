#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/Texture.h"

namespace platform {
class SliceImage;
}

namespace scenes::cage::views {

// A monster of the cage field on screen: the sprite stands on the monster's ground point, and its one
// image, cut to the monster's current frame, is lifted above it while the monster hops.
class MonsterSprite final : public platform::DisplayObjectContainer {
  public:
    explicit MonsterSprite(platform::TexturePtr texture);

    platform::SliceImage& image() const { return *_image; }
    // The monster shown, which settles the depth order of two sprites on the same point.
    int monsterId() const { return _monsterId; }
    void setMonsterId(int id) { _monsterId = id; }

    // Lower sprites in front: by ground y, then x, then monster id, so that the order never flickers.
    static bool comparePositionY(const platform::DisplayObject& a, const platform::DisplayObject& b);

  protected:
    void onDispose() override;

  private:
    std::shared_ptr<platform::SliceImage> _image;
    int _monsterId = 0;
};

}  // namespace scenes::cage::views
