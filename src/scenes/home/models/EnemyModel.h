#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/achievement/events/AchievementCountEvent.h"
#include "core/BaseModel.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/ExpEvent.h"
#include "events/GoldEvent.h"
#include "platform/time/Timeline.h"
#include "popup/book/events/BookRegisterEvent.h"
#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/home/events/EnemyEvent.h"
#include "scenes/home/models/FieldObjects.h"
#include "scenes/home/models/data/Enemy.h"
#include "scenes/home/models/pool/EnemyPool.h"

namespace scenes::home::models {

class HomeModel;

// The monsters of the home field: twenty slots filled by the rarity weights of the player's field, the
// monsters of the last visit back on entry, each freed slot filled again a fixed time after it was
// freed (on the epoch clock), the rewards of every capture, the fever's carnage and wave, and the
// blow-away at the boss's landing.
class EnemyModel final : public core::BaseModel {
  public:
    static constexpr int ID_START = 1'000'000'000;
    static constexpr int POOL_SIZE = 100;
    // Five lines of four slots.
    static constexpr int FIELD_MAX = 20;
    static constexpr int RARITY_MAX = 4;
    static constexpr int CARNAGE_DAMAGE = 9999;

    // A monster as the store "home" keeps it.
    struct SavedEnemy {
        std::string type;
        int lineId = 0;
    };

    EnemyModel();

    void injectHomeModel(HomeModel& home) { _home = &home; }
    // Rebuilds the field: the saved monsters and refill times, or twenty new monsters when nothing (or
    // no list of monsters) was saved. The saved time takes part in no decision.
    void reset(const std::optional<std::vector<SavedEnemy>>& savedEnemies,
               const std::vector<double>& savedRepops, std::int64_t savedTime);
    void update();
    // The refill check with the new monsters standing at once (the game came back to the foreground).
    void refresh(std::int64_t savedTime);
    // A standing, unmarked monster whose touch box holds the finger, chosen at random; none without one.
    data::Enemy* getAliveEnemyOnSwipe(const platform::Point& finger);
    // EnemyWaitingEvent START when the field is empty.
    void checkWaiting();
    // The fever's carnage, then its wave of sure captures.
    void reserveCarnage();
    void pauseRepop() { _isRepop = false; }
    void tempBlowAll();

    const std::vector<data::Enemy*>& enemyList() const { return _objects.list(); }
    const std::vector<data::Enemy*>& createEnemyList() const { return _objects.created(); }
    const std::vector<data::Enemy*>& removeEnemyList() const { return _objects.removed(); }
    // The epoch times in milliseconds at which freed slots refill, in the order they were freed.
    const std::vector<double>& repopList() const { return _repopList; }
    bool isRepop() const { return _isRepop; }
    const pool::EnemyPool* pool() const { return _pool.get(); }
    // Whether a fever's carnage or its wave is still to come.
    bool isCarnageRunning() const { return _carnage.running(); }

  private:
    void checkRepop(bool stable);
    void processEnemies();
    void freeSlot(data::Enemy& enemy);
    void sendCaptureRewards(const data::Enemy& enemy);
    data::Enemy* createRandomEnemy(bool stable, bool isFever, bool isRare);
    data::Enemy* createSavedEnemy(const SavedEnemy& saved);
    // Takes a record, gives it a slot (at the back of `lineId`, or of a least occupied line for
    // ANY_LINE) and its numbers and puts it on the field; none when records or slots run out.
    data::Enemy* place(const ::models::data::MonsterData& row, double capture, bool stable, int lineId,
                       bool isFixedRare);
    static constexpr int ANY_LINE = -1;
    int drawRarity();
    void strike();
    void startWave();
    void sendFieldEmptyIfNoFever();
    double nowMs() const;

    HomeModel* _home = nullptr;
    int _counter = ID_START;
    std::unique_ptr<pool::EnemyPool> _pool;
    FieldObjects<data::Enemy> _objects{POOL_SIZE};
    std::vector<double> _repopList;
    double _interval = 0;
    bool _isRepop = false;
    platform::Timeline _carnage;
    std::vector<data::Enemy*> _candidates;

    events::EnemyEvent _createEvent{events::EnemyEvent::CREATE};
    events::EnemyEvent _removeEvent{events::EnemyEvent::REMOVE};
    ::events::ExpEvent _expEvent{::events::ExpEvent::ADD};
    ::events::GoldEvent _goldEvent{::events::GoldEvent::ADD};
    popup::book::events::BookRegisterEvent _bookEvent{popup::book::events::BookRegisterEvent::ENEMY};
    cage::events::CageMonsterEvent _cageEvent{cage::events::CageMonsterEvent::REGISTER};
    common::achievement::events::AchievementCountEvent _captureEvent{
        common::achievement::events::AchievementCountEvent::CAPTURE, 1};
    core::sound::events::SoundPlayEvent _collectSound{core::sound::events::SoundPlayEvent::SE,
                                                      "se07_collect"};
};

}  // namespace scenes::home::models
