/*
 * Draws the expedition's field as a stack of layers in a clipped container and mirrors the model's
 * objects in it. The constructor builds the scenery; the create methods then register one image
 * per object under its id, the update methods find it by that id and copy the object's state
 * through place(), and the remove methods drop it. The clear picture and the area name lie above
 * the container.
 */
#include "scenes/adventure/views/FieldView.h"

#include <cmath>
#include <numbers>
#include <unordered_set>

#include "Logger.h"
#include "ScreenUtil.h"
#include "common/util/CentredImage.h"
#include "core/texture/TextureFactory.h"
#include "models/data/AreaData.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TiledImage.h"
#include "scenes/adventure/models/AdventureModel.h"
#include "scenes/adventure/models/data/Effect.h"
#include "scenes/adventure/models/data/Enemy.h"
#include "scenes/adventure/models/data/Player.h"
#include "scenes/adventure/views/AreaNameView.h"

namespace scenes::adventure::views {

using core::texture::TextureFactory;

namespace {

constexpr float MODAL_ALPHA = 0.8f;
constexpr float BACKGROUND_PARALLAX = 0.5f;
constexpr float LAND_PARALLAX = 2;
constexpr float FOREGROUND_PARALLAX = 4;
// The land and the foreground repeat across at least this many of their own pixels.
constexpr float TILED_SPAN = 160;
constexpr platform::Point BOX_POSITION{260, 240};
constexpr platform::Point BOX_PIVOT{12, 24};
constexpr const char* BOX_REGION = "treasurebox1";
constexpr const char* EYECATCH_REGION = "eyecatch_complete";
const std::string CHARA_ATLAS = "chara";

// Placing is repeated on updates, so a missing picture is logged once per atlas and name instead
// of each time.
bool hasPicture(const TextureFactory& atlas, const std::string& name) {
    if (atlas.hasRegion(name)) return true;
    static std::unordered_set<std::string> logged;
    if (logged.insert(atlas.id() + "/" + name).second) {
        Logger::error("expedition field: the atlas \"" + atlas.id() + "\" has no picture \"" + name + "\"");
    }
    return false;
}

platform::Point frameOffset(const TextureFactory& atlas, const std::string& name) {
    const auto frame = atlas.getFrame(name);
    return frame ? platform::Point{frame->x, frame->y} : platform::Point{};
}

}  // namespace

FieldView::FieldView(const ::models::data::AreaData& area)
    : _area(area),
      _areaAtlas(TextureFactory::getInstance(models::AdventureModel::AREA_ATLAS_PREFIX + area.map)),
      _chara(TextureFactory::getInstance(CHARA_ATLAS)),
      _adventure(TextureFactory::getInstance(models::AdventureModel::ATLAS)),
      _container(std::make_shared<platform::DisplayObjectContainer>()),
      _characters(std::make_shared<platform::DisplayObjectContainer>()),
      _effectLayer(std::make_shared<platform::DisplayObjectContainer>()) {
    setupModal(MODAL_ALPHA);
    // Clipping applies to the container alone; the clear picture and the area name are added to
    // the view itself and may lie outside the band.
    _container->setClipRect(platform::Rect{0, BAND_TOP, ScreenUtil::size().width, BAND_HEIGHT});
    addChild(_container);

    const std::string distant = area.map + "_distantview";
    if (_areaAtlas.hasRegion(distant)) {
        auto image = std::make_shared<platform::SliceImage>(
            _areaAtlas.texture(), _areaAtlas.getRegion(distant), platform::Smoothing::Nearest);
        image->setScale(LAYER_SCALE);
        image->setY(LAYER_BOTTOM - image->height());
        _container->addChild(image);
    }
    const std::string background = area.map + "_background";
    if (_areaAtlas.hasRegion(background)) {
        addScrollingLayer(background, _areaAtlas.getRegion(background).width, BACKGROUND_PARALLAX);
    }
    const std::string land = area.map + "_land";
    // Only the land goes through hasPicture, so its absence is logged, while the other three
    // layers are skipped silently.
    if (hasPicture(_areaAtlas, land)) {
        const float tile = _areaAtlas.getRegion(land).width;
        // A tile 64 wide gives ceil(2.5) = 3 and a width of 480; one of 160 or more gives 160. The
        // layer scale comes on top.
        addScrollingLayer(land, TILED_SPAN * std::ceil(TILED_SPAN / tile), LAND_PARALLAX);
    }

    _box = std::make_shared<platform::SliceImage>(common().texture(), common().getRegion(BOX_REGION),
                                                  platform::Smoothing::Nearest);
    const platform::Point boxFrame = frameOffset(common(), BOX_REGION);
    // The frame offset carries the pivot over to the region as stored: a frame x of -3 turns 12
    // into 9.
    _box->setPivot(BOX_PIVOT.x + boxFrame.x, BOX_PIVOT.y + boxFrame.y);
    // The negative scale mirrors the box about its pivot, so it stays at its position.
    _box->setScaleX(-LAYER_SCALE);
    _box->setScaleY(LAYER_SCALE);
    _box->setAlpha(0.999f);
    _box->setPosition(BOX_POSITION.x, BOX_POSITION.y);
    _container->addChild(_box);
    // Adding order is drawing order: the characters cover the box, the effects cover them, and the
    // foreground, added last, covers both.
    _container->addChild(_characters);
    _container->addChild(_effectLayer);

    const std::string foreground = area.map + "_foreground";
    if (_areaAtlas.hasRegion(foreground)) {
        const float tile = _areaAtlas.getRegion(foreground).width;
        addScrollingLayer(foreground, TILED_SPAN * std::ceil(TILED_SPAN / tile), FOREGROUND_PARALLAX);
    }
}

void FieldView::addScrollingLayer(const std::string& region, float width, float parallax) {
    const platform::Rect rect = _areaAtlas.getRegion(region);
    auto image = std::make_shared<platform::TiledImage>(_areaAtlas.texture(), rect, width, rect.height,
                                                        platform::Smoothing::Nearest);
    image->setScale(LAYER_SCALE);
    // Subtracting the scaled height puts the layer's lower edge on LAYER_BOTTOM whatever its
    // height.
    image->setY(LAYER_BOTTOM - rect.height * LAYER_SCALE);
    _container->addChild(image);
    // The constructor adds at most three layers, so _layers needs three places.
    _layers[_layerCount++] = {image, parallax};
}

void FieldView::place(platform::SliceImage& image, const TextureFactory& atlas,
                      const models::data::Movable& object, const std::string& anime) {
    // A hidden image keeps its old region and place, and returns with the first update whose
    // picture exists.
    const bool shown = hasPicture(atlas, anime);
    image.setVisible(shown);
    if (!shown) return;
    image.slice(atlas.getRegion(anime));
    const platform::Point frame = frameOffset(atlas, anime);
    image.setPivot(object.pivot().x + frame.x, object.pivot().y + frame.y);
    image.setPosition(object.position().x, object.position().y);
    image.setScaleX(object.scale().x);
    image.setScaleY(object.scale().y);
    // The model keeps degrees and the image takes radians: 90 becomes about 1.57.
    image.setRotation(object.rotation() * std::numbers::pi_v<float> / 180);
}

std::shared_ptr<platform::SliceImage> FieldView::makeImage(Images& images,
                                                           platform::DisplayObjectContainer& layer,
                                                           const TextureFactory& atlas,
                                                           const models::data::Movable& object, int id,
                                                           const std::string& anime) {
    // The empty region is filled by place(); without a picture the image stays hidden but is still
    // registered.
    auto image = std::make_shared<platform::SliceImage>(atlas.texture(), platform::Rect{},
                                                        platform::Smoothing::Nearest);
    place(*image, atlas, object, anime);
    layer.addChild(image);
    // Ids must be unique within one map: a second image under the same id would replace the entry
    // and leave the first in the layer, out of reach of removeImage.
    images[id] = image;
    return image;
}

void FieldView::removeImage(Images& images, int id) {
    const auto found = images.find(id);
    if (found == images.end()) return;
    found->second->removeFromParent();
    found->second->dispose();
    images.erase(found);
}

void FieldView::createPlayer(const models::data::Player& player) {
    makeImage(_players, *_characters, _chara, player, player.id(), player.anime());
}

void FieldView::createEnemy(const models::data::Enemy& enemy) {
    makeImage(_enemies, *_characters, _chara, enemy, enemy.id(), enemy.anime());
}

void FieldView::createEffect(const models::data::Effect& effect) {
    makeImage(_effects, *_effectLayer, _adventure, effect, effect.id(), effect.anime());
}

void FieldView::removeEnemy(const models::data::Enemy& enemy) {
    removeImage(_enemies, enemy.id());
}

void FieldView::removeEffect(const models::data::Effect& effect) {
    removeImage(_effects, effect.id());
}

void FieldView::updateBackGround(double scroll) {
    _offset += scroll;
    // A negative tile offset moves the picture right: the field flows past the hero, who faces left.
    for (int i = 0; i < _layerCount; ++i) {
        // With a sum of 10 the background goes to -5, the land to -20 and the foreground to -40,
        // so nearer layers run faster.
        _layers[i].image->setOffsetX(static_cast<float>(-_offset * _layers[i].parallax));
    }
}

void FieldView::updatePlayer(const models::data::Player& player) {
    const auto found = _players.find(player.id());
    if (found == _players.end()) return;
    place(*found->second, _chara, player, player.anime());
    _characters->setChildIndex(*found->second, 0);
}

void FieldView::updateEnemy(const models::data::Enemy& enemy) {
    const auto found = _enemies.find(enemy.id());
    if (found == _enemies.end()) return;
    place(*found->second, _chara, enemy, enemy.anime());
    // Each enemy goes behind those placed before it, so the last one updated is the rearmost.
    _characters->setChildIndex(*found->second, 0);
}

void FieldView::updateEffect(const models::data::Effect& effect) {
    const auto found = _effects.find(effect.id());
    if (found == _effects.end()) return;
    place(*found->second, _adventure, effect, effect.anime());
    // place() leaves opacity out, so it is copied here for effects alone.
    found->second->setAlpha(effect.alpha());
}

void FieldView::showEyecatch() {
    // A second call changes nothing, as the picture stays once shown.
    if (_eyecatch || !hasPicture(_adventure, EYECATCH_REGION)) return;
    _eyecatch = common::util::centredImage(_adventure, EYECATCH_REGION);
    _eyecatch->setPosition(ScreenUtil::gameCenter().x, ScreenUtil::gameCenter().y);
    addChild(_eyecatch);
}

void FieldView::showAreaName(const ::models::data::AreaData& area) {
    auto plate = std::make_shared<AreaNameView>(area);
    // The plate starts unseen because AreaNameMediator fades it up to 1.
    plate->setAlpha(0);
    addChild(plate);
}

void FieldView::onDispose() {
    _players.clear();
    _enemies.clear();
    _effects.clear();
    // The layer count stays as it was, so updateBackGround must not be called after this; the
    // object updates find no id and return.
    for (auto& layer : _layers) layer.image.reset();
    _box.reset();
    _eyecatch.reset();
    _characters.reset();
    _effectLayer.reset();
    _container.reset();
    BaseView::onDispose();
}

}  // namespace scenes::adventure::views
