/*
 * Draws the home field's records into three layers: shadows, field objects and damage numbers. The
 * create methods take an image from a fixed pool under the record's id, the update methods find it
 * again by that id, and the remove methods give it back; cages have views of their own in a map
 * instead. setupField makes the layers, so it must run before any object is created. The depth
 * order comes from draw and updateCage, which send what they have just drawn to the bottom of the
 * object layer, so the order of the update calls matters.
 */
#include "scenes/home/views/FieldView.h"

#include "common/util/DisplayTween.h"
#include "core/texture/TextureFactory.h"
#include "models/data/FieldData.h"
#include "platform/display/SliceImage.h"
#include "platform/time/Random.h"
#include "platform/time/TimelineBuilder.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/home/models/data/Booty.h"
#include "scenes/home/models/data/Boss.h"
#include "scenes/home/models/data/Cage.h"
#include "scenes/home/models/data/Effect.h"
#include "scenes/home/models/data/Enemy.h"
#include "scenes/home/models/data/Meat.h"
#include "scenes/home/models/data/Player.h"
#include "scenes/home/views/CageView.h"
#include "scenes/home/views/DamageView.h"
#include "scenes/home/views/EnemyWaitingView.h"
#include "scenes/home/views/FieldNameView.h"

namespace scenes::home::views {

namespace {
// Stands in as the region of pools whose images are always recut when an object is created, so
// this pixel is not what players, monsters or booty show.
constexpr platform::Rect ORIGIN_PIXEL{0, 0, 1, 1};
constexpr float SHADOW_PIVOT_X = 10, SHADOW_PIVOT_Y = 4, SHADOW_SCALE = 2.5f;
// Records keep their rotation in degrees and the images take radians: 90 becomes about 1.571.
constexpr float DEGREES = 3.14159265358979f / 180;

using models::data::Movable;

// A null region cuts the pool's images to ORIGIN_PIXEL.
common::util::SliceImagePool pool(int size, const core::texture::TextureFactory& chara, const char* region) {
    return {size, chara.texture(), region ? chara.getRegion(region) : ORIGIN_PIXEL};
}

std::shared_ptr<platform::DisplayObjectContainer> layer(bool touchable) {
    auto container = std::make_shared<platform::DisplayObjectContainer>();
    container->setTouchable(touchable);
    return container;
}
}  // namespace

// The factory is kept by reference and read on every recut, so it must outlive the view.
FieldView::FieldView(const core::texture::TextureFactory& chara)
    : _chara(chara),
      _shadowPool(pool(SHADOW_POOL, chara, "shadow")),
      _playerPool(pool(PLAYER_POOL, chara, nullptr)),
      _enemyPool(pool(ENEMY_POOL, chara, nullptr)),
      _bootyPool(pool(BOOTY_POOL, chara, nullptr)),
      _meatPool(pool(MEAT_POOL, chara, "meat_big")),
      _bossPool(pool(BOSS_POOL, chara, "meat")),
      _effectPool(pool(EFFECT_POOL, chara, "zuba_01")) {}

// The order of the addChild calls is the drawing order, from the backdrop up to the waiting mark.
// The create methods use the layers without a null check, so they depend on this call.
void FieldView::setupField(const ::models::data::FieldData& field) {
    const auto& backdrop = core::texture::TextureFactory::getInstance("background_" + field.map);
    _background = std::make_shared<platform::SliceImage>(
        backdrop.texture(), backdrop.getRegion("bg_" + field.map), platform::Smoothing::Nearest);
    // Doubles the backdrop; nearest smoothing keeps its pixels sharp at that size.
    _background->setScale(2);
    addChild(_background);
    _shadowContainer = layer(false);
    _charaContainer = layer(true);
    _damageContainer = layer(false);
    addChild(_shadowContainer);
    addChild(_charaContainer);
    addChild(_damageContainer);
    _waitingView = std::make_shared<EnemyWaitingView>();
    addChild(_waitingView);
}

void FieldView::createDamage(int id, int value, bool isCritical) {
    const auto image = _enemyPool.getImageById(id);
    if (!image) return;
    auto damage = std::make_shared<DamageView>(value, isCritical);
    // The number takes the monster's drawing point at this moment and does not follow it
    // afterwards, so it can outlast the monster's image.
    damage->setPosition(image->x(), image->y());
    _damageContainer->addChild(damage);
}

void FieldView::showFieldName(const ::models::data::FieldData& field) {
    auto banner = std::make_shared<FieldNameView>(field);
    // The banner starts invisible because the first tween of FieldNameMediator fades it in from
    // the alpha it finds.
    banner->setAlpha(0);
    addChild(banner);
}

// Runs ten steps in all: one at once and nine from the timer, 9 x 20 = 180 ms. Steps 1 to 9 set a
// random offset and step 10 puts the field back at (0, 0), so the handle must be kept until then.
// The random source is held by reference and must live as long as the timer.
platform::Timer FieldView::shakeField(platform::TimerScheduler& timers, platform::RandomSource& random) {
    // The weak pointer keeps the timer from holding the view alive; once the view is gone a step
    // does nothing.
    auto step = [field = std::weak_ptr<DisplayObject>(shared_from_this()), &random, count = 0]() mutable {
        const auto shaken = field.lock();
        if (!shaken) return;
        if (++count < SHAKE_STEPS) {
            // A draw of 0.75 for both gives the offset (5, 2.5). x is drawn before y, which
            // matters when a seeded source has to repeat the same shake.
            const double x = 20 * random.next() - 10, y = 10 * random.next() - 5;
            shaken->setPosition(static_cast<float>(x), static_cast<float>(y));
        } else {
            shaken->setPosition(0, 0);
        }
    };
    // This call must come before the move below, so that the lambda handed to the timer already
    // counts one step and its ninth run is the one that resets the field.
    step();
    return timers.every(SHAKE_INTERVAL_MS, std::move(step), SHAKE_STEPS - 1);
}

platform::Timeline FieldView::zoomField() {
    const auto self = std::static_pointer_cast<FieldView>(shared_from_this());
    return platform::TimelineBuilder(platform::TimeBase::Seconds)
        .tween(platform::Duration::seconds(0.16), common::util::scaleTo(self, ZOOM_SCALE))
        .onStep([field = std::weak_ptr<FieldView>(self)] {
            // Moves the field as it grows so that the point (250, 400) stays still. At scale 1.5
            // the position is (-125, -200), and 1.5 x 250 - 125 is 250 again.
            if (const auto zoomed = field.lock())
                zoomed->setPosition(ZOOM_X * (1 - zoomed->scaleX()), ZOOM_Y * (1 - zoomed->scaleY()));
        })
        .build();
}

// Shared by the kinds that use pooled images. It returns null when the pool gives no image; the
// object then goes undrawn and the callers skip their recut and pivot. The region and the pivot
// are left to the caller, since kinds choose them differently.
std::shared_ptr<platform::SliceImage> FieldView::add(common::util::SliceImagePool& pool, const Movable& data,
                                                     platform::DisplayObjectContainer& layer) {
    auto image = pool.getNewImage(data.id());
    if (!image) return nullptr;
    // The height is added to y here as in draw, so a new object does not jump at its first update.
    image->setPosition(data.position().x, data.position().y + data.zPosition());
    image->setScaleX(data.scale().x);
    image->setScaleY(data.scale().y);
    image->setAlpha(data.alpha());
    image->setTouchable(false);
    layer.addChild(image);
    return image;
}

void FieldView::remove(common::util::SliceImagePool& pool, int id) {
    // An id for which the pool returns no image is ignored.
    if (const auto image = pool.restore(id)) image->removeFromParent();
}

// The record's pivot is shifted by the region's trim offset: a pivot of (12, 30) with a frame at
// (-2, -4) gives (10, 26). A region without a frame leaves the record's pivot as it is.
void FieldView::setPivot(platform::SliceImage& image, const Movable& data, const std::string& region) const {
    const platform::Rect frame = _chara.getFrame(region).value_or(platform::Rect{});
    image.setPivot(data.pivot().x + frame.x, data.pivot().y + frame.y);
}

// Changes only the region shown. The pivot stays, so each caller follows with setPivot for the
// same region.
void FieldView::recut(platform::SliceImage& image, const std::string& region) const {
    image.slice(_chara.getRegion(region));
}

// Index 0 is the bottom of the layer, so of two objects drawn one after the other the later one
// lies beneath. The image must already be a child of the character layer.
void FieldView::toBack(const platform::DisplayObject& image) const {
    _charaContainer->setChildIndex(image, 0);
}

// Does not go through add, because a shadow has a fixed pivot, scale and alpha and takes only its
// position from the record.
void FieldView::createShadow(int id, const Movable& data) {
    auto image = _shadowPool.getNewImage(id);
    if (!image) return;
    const platform::Rect frame = _chara.getFrame("shadow").value_or(platform::Rect{});
    image->setPivot(SHADOW_PIVOT_X + frame.x, SHADOW_PIVOT_Y + frame.y);
    image->setScale(SHADOW_SCALE);
    image->setAlpha(Movable::ALPHA_SHOWN);
    image->setTouchable(false);
    _shadowContainer->addChild(image);
    updateShadow(id, data);
}

// The shadow is stored under the player's own id in the pool that monsters use too, so the ids of
// players and monsters must not clash.
void FieldView::createPlayer(const models::data::Player& data) {
    createShadow(data.id(), data);
    if (const auto image = add(_playerPool, data, *_charaContainer)) {
        recut(*image, data.anime());
        setPivot(*image, data, data.anime());
    }
}

void FieldView::createEnemy(const models::data::Enemy& data) {
    createShadow(data.id(), data);
    if (const auto image = add(_enemyPool, data, *_charaContainer)) {
        recut(*image, data.anime());
        setPivot(*image, data, data.anime());
    }
}

void FieldView::createBooty(const models::data::Booty& data) {
    if (const auto image = add(_bootyPool, data, *_charaContainer)) {
        // A booty's type names its region. updateBooty passes no region, so the cut and pivot set
        // here last until the image is given back.
        recut(*image, data.type());
        setPivot(*image, data, data.type());
    }
}

void FieldView::createMeat(const models::data::Meat& data) {
    // No recut is needed: the pool was cut to this region and updateMeat never changes it.
    if (const auto image = add(_meatPool, data, *_charaContainer)) setPivot(*image, data, "meat_big");
}

void FieldView::createBoss(const models::data::Boss& data) {
    if (const auto image = add(_bossPool, data, *_charaContainer)) {
        // The pool's images are first cut to another region, so a boss is recut before it is
        // shown.
        recut(*image, data.anime());
        setPivot(*image, data, data.anime());
    }
}

// A cage is a whole view rather than a pooled image. Both the layer and the map hold it, so
// removeCage has to take it out of both.
void FieldView::createCage(const models::data::Cage& data) {
    auto view = std::make_shared<CageView>(data);
    _charaContainer->addChild(view);
    _cageViews[data.id()] = std::move(view);
}

void FieldView::createEffect(const models::data::Effect& data) {
    if (const auto image = add(_effectPool, data, *_charaContainer)) setPivot(*image, data, data.anime());
}

void FieldView::removeShadow(int id) {
    remove(_shadowPool, id);
}
void FieldView::removePlayer(int id) {
    removeShadow(id);
    remove(_playerPool, id);
}
void FieldView::removeEnemy(int id) {
    removeShadow(id);
    remove(_enemyPool, id);
}
void FieldView::removeBooty(int id) {
    remove(_bootyPool, id);
}
void FieldView::removeMeat(int id) {
    remove(_meatPool, id);
}
void FieldView::removeBoss(int id) {
    remove(_bossPool, id);
}
void FieldView::removeEffect(int id) {
    remove(_effectPool, id);
}

void FieldView::removeCage(int id) {
    const auto found = _cageViews.find(id);
    if (found == _cageViews.end()) return;
    found->second->removeFromParent();
    _cageViews.erase(found);
}

// The shadow follows the foot point and leaves out the height, so it stays on the ground while the
// object rises.
void FieldView::updateShadow(int id, const Movable& data) {
    if (const auto image = _shadowPool.getImageById(id))
        image->setPosition(data.position().x + data.foot().x, data.position().y + data.foot().y);
}

// The shared redraw of the pooled kinds. A part that is not asked for keeps the value the image
// already has, so a kind must name every part its model changes after creation.
void FieldView::draw(platform::SliceImage& image, const Movable& data, const std::string* anime,
                     unsigned parts) const {
    if (anime) {
        recut(image, *anime);
        // Frames can be trimmed differently, so the pivot is set again with each region; otherwise
        // an animated object would shift from frame to frame.
        setPivot(image, data, *anime);
    }
    image.setPosition(data.position().x, data.position().y + ((parts & GROUNDED) ? 0 : data.zPosition()));
    if (parts & SCALE) {
        image.setScaleX(data.scale().x);
        image.setScaleY(data.scale().y);
    }
    if (parts & ALPHA) image.setAlpha(data.alpha());
    if (parts & ROTATION) image.setRotation(data.rotation() * DEGREES);
    // Must happen for every object on every pass: one left out would end up above all those
    // redrawn after it.
    toBack(image);
}

void FieldView::updatePlayer(const models::data::Player& data) {
    if (const auto image = _playerPool.getImageById(data.id())) draw(*image, data, &data.anime(), ROTATION);
    // The shadow is moved even when the player has no image, as it comes from a pool of its own.
    updateShadow(data.id(), data);
}

void FieldView::updateEnemy(const models::data::Enemy& data) {
    if (const auto image = _enemyPool.getImageById(data.id()))
        draw(*image, data, &data.anime(), SCALE | ROTATION);
    updateShadow(data.id(), data);
}

void FieldView::updateBooty(const models::data::Booty& data) {
    // A null region keeps the cut and pivot from createBooty.
    if (const auto image = _bootyPool.getImageById(data.id())) draw(*image, data, nullptr, SCALE | ALPHA);
}

void FieldView::updateMeat(const models::data::Meat& data) {
    if (const auto image = _meatPool.getImageById(data.id())) draw(*image, data, nullptr, SCALE | ALPHA);
}

void FieldView::updateBoss(const models::data::Boss& data) {
    if (const auto image = _bossPool.getImageById(data.id()))
        draw(*image, data, &data.anime(), SCALE | ALPHA);
}

void FieldView::updateCage(const models::data::Cage& data) {
    const auto found = _cageViews.find(data.id());
    if (found == _cageViews.end()) return;
    found->second->update(data);
    // Cages bypass draw, so they are sent to the back here to take their place in the same depth
    // order.
    toBack(*found->second);
}

void FieldView::updateEffect(const models::data::Effect& data) {
    // Effects lie on the ground: their height is not drawn.
    if (const auto image = _effectPool.getImageById(data.id()))
        draw(*image, data, &data.anime(), SCALE | ALPHA | GROUNDED);
}

// Adds what each pool has lent out to the number of cages: a pool of 200 with 197 free counts 3. A
// shadow counts as an image of its own, so a drawn monster adds 2.
int FieldView::imagesOut() const {
    int out = static_cast<int>(_cageViews.size());
    for (const auto* images :
         {&_shadowPool, &_playerPool, &_enemyPool, &_bootyPool, &_meatPool, &_bossPool, &_effectPool})
        out += images->size() - images->freeCount();
    return out;
}

// Lets go of the cages and the pools' images before the base class disposes of the view.
void FieldView::onDispose() {
    _cageViews.clear();
    for (auto* images :
         {&_shadowPool, &_playerPool, &_enemyPool, &_bootyPool, &_meatPool, &_bossPool, &_effectPool})
        images->dispose();
    BaseView::onDispose();
}

}  // namespace scenes::home::views
