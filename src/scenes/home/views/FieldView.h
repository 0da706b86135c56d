#pragma once

#include <memory>

#include "common/util/SliceImagePool.h"
#include "core/BaseView.h"
#include "platform/time/Timeline.h"

namespace models::data {
struct FieldData;
}
namespace core::texture {
class TextureFactory;
}
namespace platform {
class RandomSource;
class SliceImage;
class Timer;
class TimerScheduler;
}  // namespace platform

namespace scenes::home::views {

class EnemyWaitingView;

// The home field: its backdrop, the shadows, every field object in depth order, the damage numbers, the
// waiting mark and the field-name banners, in that order from the bottom. Every object image comes from
// a fixed pool made with the view, so drawing the field makes no image.
class FieldView final : public core::BaseView {
  public:
    static constexpr int SHADOW_POOL = 200, PLAYER_POOL = 10, ENEMY_POOL = 100, BOOTY_POOL = 50,
                         MEAT_POOL = 200, BOSS_POOL = 5, EFFECT_POOL = 20;
    static constexpr int SHAKE_STEPS = 10, SHAKE_INTERVAL_MS = 20;
    static constexpr float ZOOM_SCALE = 2, ZOOM_X = 250, ZOOM_Y = 400;

    explicit FieldView(const core::texture::TextureFactory& chara);

    void setupField(const ::models::data::FieldData& field);
    // A damage number at the monster image of `id`; nothing when that monster has no image.
    void createDamage(int id, int value, bool isCritical);
    void showFieldName(const ::models::data::FieldData& field);
    // Shakes the field for 180 ms on the wall clock, with offsets drawn from `random`; the timer stops
    // with its handle.
    [[nodiscard]] platform::Timer shakeField(platform::TimerScheduler& timers,
                                             platform::RandomSource& random);
    // Zooms into the field about (250, 400), for the display clock.
    platform::Timeline zoomField();

    platform::DisplayObjectContainer& shadowContainer() const { return *_shadowContainer; }
    platform::DisplayObjectContainer& charaContainer() const { return *_charaContainer; }
    platform::DisplayObjectContainer& damageContainer() const { return *_damageContainer; }
    const std::shared_ptr<EnemyWaitingView>& waitingView() const { return _waitingView; }
    const std::shared_ptr<platform::SliceImage>& background() const { return _background; }
    common::util::SliceImagePool& enemyPool() { return _enemyPool; }

  protected:
    void onDispose() override;

  private:
    const core::texture::TextureFactory& _chara;
    common::util::SliceImagePool _shadowPool, _playerPool, _enemyPool, _bootyPool, _meatPool, _bossPool,
        _effectPool;
    std::shared_ptr<platform::SliceImage> _background;
    std::shared_ptr<platform::DisplayObjectContainer> _shadowContainer;
    std::shared_ptr<platform::DisplayObjectContainer> _charaContainer;
    std::shared_ptr<platform::DisplayObjectContainer> _damageContainer;
    std::shared_ptr<EnemyWaitingView> _waitingView;
};

}  // namespace scenes::home::views
