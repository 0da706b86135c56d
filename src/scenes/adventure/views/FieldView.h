#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/BaseView.h"

namespace models::data {
struct AreaData;
}
namespace platform {
class SliceImage;
class TiledImage;
}  // namespace platform
namespace core::texture {
class TextureFactory;
}

namespace scenes::adventure::models::data {
class Movable;
class Player;
class Enemy;
class Effect;
}  // namespace scenes::adventure::models::data

namespace scenes::adventure::views {

// The expedition's battle, drawn in a band across the middle of the screen over a dark backdrop: the
// area's still distant view, its scrolling background, land and foreground at their parallax speeds,
// the treasure box, the hero and the enemies, and the effects. Each field object has one image for its
// whole life, re-cut and placed every tick.
class FieldView final : public core::BaseView {
  public:
    static constexpr float BAND_TOP = 240;
    static constexpr float BAND_HEIGHT = 480;
    static constexpr float LAYER_BOTTOM = 840;
    static constexpr float LAYER_SCALE = 4;

    explicit FieldView(const ::models::data::AreaData& area);

    void createPlayer(const models::data::Player& player);
    void createEnemy(const models::data::Enemy& enemy);
    void createEffect(const models::data::Effect& effect);
    void removeEnemy(const models::data::Enemy& enemy);
    void removeEffect(const models::data::Effect& effect);
    // Moves the scrolling layers on by the ground's scroll speed times their parallax factors.
    void updateBackGround(double scroll);
    void updatePlayer(const models::data::Player& player);
    void updateEnemy(const models::data::Enemy& enemy);
    void updateEffect(const models::data::Effect& effect);
    // The clear picture, in the middle of the screen above the band.
    void showEyecatch();
    void showAreaName(const ::models::data::AreaData& area);

    const ::models::data::AreaData& area() const { return _area; }
    platform::DisplayObjectContainer& container() const { return *_container; }
    const std::shared_ptr<platform::SliceImage>& box() const { return _box; }
    // The images of the objects by id, for looking at what is drawn.
    using Images = std::unordered_map<int, std::shared_ptr<platform::SliceImage>>;
    const Images& playerImages() const { return _players; }
    const Images& enemyImages() const { return _enemies; }
    const Images& effectImages() const { return _effects; }
    const std::shared_ptr<platform::SliceImage>& eyecatch() const { return _eyecatch; }

  protected:
    void onDispose() override;

  private:
    struct ScrollingLayer {
        std::shared_ptr<platform::TiledImage> image;
        float parallax;
    };

    std::shared_ptr<platform::SliceImage> makeImage(Images& images, platform::DisplayObjectContainer& layer,
                                                    const core::texture::TextureFactory& atlas,
                                                    const models::data::Movable& object, int id,
                                                    const std::string& anime);
    void removeImage(Images& images, int id);
    // Re-cuts the image to the region `anime` names and places it as the object says; a region the
    // atlas lacks hides it.
    static void place(platform::SliceImage& image, const core::texture::TextureFactory& atlas,
                      const models::data::Movable& object, const std::string& anime);
    void addScrollingLayer(const std::string& region, float width, float parallax);

    const ::models::data::AreaData& _area;
    const core::texture::TextureFactory& _areaAtlas;
    const core::texture::TextureFactory& _chara;
    const core::texture::TextureFactory& _adventure;
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<platform::DisplayObjectContainer> _characters;
    std::shared_ptr<platform::DisplayObjectContainer> _effectLayer;
    std::shared_ptr<platform::SliceImage> _box;
    std::shared_ptr<platform::SliceImage> _eyecatch;
    ScrollingLayer _layers[3];
    int _layerCount = 0;
    double _offset = 0;
    Images _players;
    Images _enemies;
    Images _effects;
};

}  // namespace scenes::adventure::views
