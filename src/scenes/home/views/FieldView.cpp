#include "scenes/home/views/FieldView.h"

#include "common/util/DisplayTween.h"
#include "core/texture/TextureFactory.h"
#include "models/data/FieldData.h"
#include "platform/display/SliceImage.h"
#include "platform/time/Random.h"
#include "platform/time/TimelineBuilder.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/home/views/DamageView.h"
#include "scenes/home/views/EnemyWaitingView.h"
#include "scenes/home/views/FieldNameView.h"

namespace scenes::home::views {

namespace {
constexpr platform::Rect ORIGIN_PIXEL{0, 0, 1, 1};

common::util::SliceImagePool pool(int size, const core::texture::TextureFactory& chara, const char* region) {
    return {size, chara.texture(), region ? chara.getRegion(region) : ORIGIN_PIXEL};
}

std::shared_ptr<platform::DisplayObjectContainer> layer(bool touchable) {
    auto container = std::make_shared<platform::DisplayObjectContainer>();
    container->setTouchable(touchable);
    return container;
}
}  // namespace

FieldView::FieldView(const core::texture::TextureFactory& chara)
    : _chara(chara),
      _shadowPool(pool(SHADOW_POOL, chara, "shadow")),
      _playerPool(pool(PLAYER_POOL, chara, nullptr)),
      _enemyPool(pool(ENEMY_POOL, chara, nullptr)),
      _bootyPool(pool(BOOTY_POOL, chara, nullptr)),
      _meatPool(pool(MEAT_POOL, chara, "meat_big")),
      _bossPool(pool(BOSS_POOL, chara, "meat")),
      _effectPool(pool(EFFECT_POOL, chara, "zuba_01")) {}

void FieldView::setupField(const ::models::data::FieldData& field) {
    const auto& backdrop = core::texture::TextureFactory::getInstance("background_" + field.map);
    _background = std::make_shared<platform::SliceImage>(
        backdrop.texture(), backdrop.getRegion("bg_" + field.map), platform::Smoothing::Nearest);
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
    damage->setPosition(image->x(), image->y());
    _damageContainer->addChild(damage);
}

void FieldView::showFieldName(const ::models::data::FieldData& field) {
    auto banner = std::make_shared<FieldNameView>(field);
    banner->setAlpha(0);
    addChild(banner);
}

platform::Timer FieldView::shakeField(platform::TimerScheduler& timers, platform::RandomSource& random) {
    auto step = [field = std::weak_ptr<DisplayObject>(shared_from_this()), &random, count = 0]() mutable {
        const auto shaken = field.lock();
        if (!shaken) return;
        if (++count < SHAKE_STEPS) {
            const double x = 20 * random.next() - 10, y = 10 * random.next() - 5;
            shaken->setPosition(static_cast<float>(x), static_cast<float>(y));
        } else {
            shaken->setPosition(0, 0);
        }
    };
    step();
    return timers.every(SHAKE_INTERVAL_MS, std::move(step), SHAKE_STEPS - 1);
}

platform::Timeline FieldView::zoomField() {
    const auto self = std::static_pointer_cast<FieldView>(shared_from_this());
    return platform::TimelineBuilder(platform::TimeBase::Seconds)
        .tween(platform::Duration::seconds(0.16), common::util::scaleTo(self, ZOOM_SCALE))
        .onStep([field = std::weak_ptr<FieldView>(self)] {
            if (const auto zoomed = field.lock())
                zoomed->setPosition(ZOOM_X * (1 - zoomed->scaleX()), ZOOM_Y * (1 - zoomed->scaleY()));
        })
        .build();
}

void FieldView::onDispose() {
    for (auto* images :
         {&_shadowPool, &_playerPool, &_enemyPool, &_bootyPool, &_meatPool, &_bossPool, &_effectPool})
        images->dispose();
    BaseView::onDispose();
}

}  // namespace scenes::home::views
