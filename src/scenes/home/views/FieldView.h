#pragma once

#include <memory>
#include <string>
#include <unordered_map>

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

namespace scenes::home::models::data {
class Booty;
class Boss;
class Cage;
class Effect;
class Enemy;
class Meat;
class Movable;
class Player;
}  // namespace scenes::home::models::data

namespace scenes::home::views {

class CageView;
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

    // The image of a new object, on top of its layer; the hero and the monsters get their shadow first.
    void createShadow(int id, const models::data::Movable& data);
    void createPlayer(const models::data::Player& data);
    void createEnemy(const models::data::Enemy& data);
    void createBooty(const models::data::Booty& data);
    void createMeat(const models::data::Meat& data);
    void createBoss(const models::data::Boss& data);
    void createCage(const models::data::Cage& data);
    void createEffect(const models::data::Effect& data);
    // Takes the image of an object away and gives it back to its pool (the hero's and a monster's shadow
    // first).
    void removeShadow(int id);
    void removePlayer(int id);
    void removeEnemy(int id);
    void removeBooty(int id);
    void removeMeat(int id);
    void removeBoss(int id);
    void removeCage(int id);
    void removeEffect(int id);
    // Redraws one object and sends its image to the back of the character layer; drawing the objects
    // from the lowest on the screen to the highest leaves them in depth order.
    void updateShadow(int id, const models::data::Movable& data);
    void updatePlayer(const models::data::Player& data);
    void updateEnemy(const models::data::Enemy& data);
    void updateBooty(const models::data::Booty& data);
    void updateMeat(const models::data::Meat& data);
    void updateBoss(const models::data::Boss& data);
    void updateCage(const models::data::Cage& data);
    void updateEffect(const models::data::Effect& data);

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
    const common::util::SliceImagePool& shadowPool() const { return _shadowPool; }
    // The images out of every pool, and the cage views: what the field shows.
    int imagesOut() const;
    const std::unordered_map<int, std::shared_ptr<CageView>>& cageViews() const { return _cageViews; }

  protected:
    void onDispose() override;

  private:
    std::shared_ptr<platform::SliceImage> add(common::util::SliceImagePool& pool,
                                              const models::data::Movable& data,
                                              platform::DisplayObjectContainer& layer);
    void remove(common::util::SliceImagePool& pool, int id);
    // Sets the pivot to the record's plus the trim frame of `region`, which the image shows.
    void setPivot(platform::SliceImage& image, const models::data::Movable& data,
                  const std::string& region) const;
    void recut(platform::SliceImage& image, const std::string& region) const;
    void toBack(const platform::DisplayObject& image) const;
    // What a kind redraws on each tick: the region `anime` (with its pivot) when given, the drawing point
    // (at the object's height unless GROUNDED), and the parts asked for; then the image goes to the back.
    enum DrawPart : unsigned { SCALE = 1, ALPHA = 2, ROTATION = 4, GROUNDED = 8 };
    void draw(platform::SliceImage& image, const models::data::Movable& data, const std::string* anime,
              unsigned parts) const;

    const core::texture::TextureFactory& _chara;
    common::util::SliceImagePool _shadowPool, _playerPool, _enemyPool, _bootyPool, _meatPool, _bossPool,
        _effectPool;
    std::shared_ptr<platform::SliceImage> _background;
    std::shared_ptr<platform::DisplayObjectContainer> _shadowContainer;
    std::shared_ptr<platform::DisplayObjectContainer> _charaContainer;
    std::shared_ptr<platform::DisplayObjectContainer> _damageContainer;
    std::shared_ptr<EnemyWaitingView> _waitingView;
    std::unordered_map<int, std::shared_ptr<CageView>> _cageViews;
};

}  // namespace scenes::home::views
