/*
 * Settles an expedition in one go and then answers the run from the result. selectArea comes
 * before init, which picks the atlases by area, and before initializeField, which checks, draws,
 * records, starts the field model and charges. The bookkeeping leaves as events, with the save
 * last. The new kinds noted while recording later decide which knock-aways queue a first-catch
 * banner.
 */
#include "scenes/adventure/models/AdventureModel.h"

#include "Logger.h"
#include "common/achievement/events/AchievementCountEvent.h"
#include "common/footer/events/FooterEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "events/CoolAdventureEvent.h"
#include "events/GameDataEvent.h"
#include "events/GoldEvent.h"
#include "models/AreaDataModel.h"
#include "models/AreaMonsterDataModel.h"
#include "models/MonsterDataModel.h"
#include "models/UserModel.h"
#include "platform/time/Random.h"
#include "popup/book/events/BookRegisterEvent.h"
#include "scenes/adventure/events/FirstCatchEvent.h"
#include "scenes/adventure/models/AdventureFieldModel.h"
#include "scenes/cage/events/CageMonsterEvent.h"

namespace scenes::adventure::models {

using events::FirstCatchEvent;
using ::models::data::MonsterData;

namespace {
// W, the number of attack passes, is 2, 3 or 4; the catch is 2W + 2 monsters.
constexpr int LEAST_WAVES = 2;
constexpr int WAVE_CHOICES = 3;
}  // namespace

// An unknown id leaves no area chosen, even if there was one before; init then loads the common
// atlas alone and initializeField refuses.
void AdventureModel::selectArea(const std::string& id) {
    _area = inject<::models::AreaDataModel>().getDataById(id);
    if (!_area) Logger::error("expedition: there is no area \"" + id + "\"");
}

void AdventureModel::init() {
    dispatch(common::header::events::HeaderEvent(common::header::events::HeaderEvent::HIDE));
    dispatch(common::footer::events::FooterEvent(common::footer::events::FooterEvent::HIDE));
    using common::indicator::events::IndicatorEvent;
    dispatch(IndicatorEvent(IndicatorEvent::START));
    std::vector<std::string> atlases{ATLAS};
    if (_area) atlases.push_back(AREA_ATLAS_PREFIX + _area->map);
    // Both COMPLETE events wait in the callback, so the scene is not reported ready while its
    // textures are still loading.
    initTextures(std::move(atlases), [this] {
        dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
        using core::scene::events::SceneChangeEvent;
        dispatch(SceneChangeEvent(SceneChangeEvent::COMPLETE, core::scene::SceneConst::ADVENTURE));
    });
}

void AdventureModel::dispose() {
    disposeTextures();
}

bool AdventureModel::canSettle() const {
    if (!_area) {
        Logger::error("expedition refused: no area was chosen");
        return false;
    }
    if (inject<::models::UserModel>().gold() < _area->cost) {
        Logger::error("expedition refused: the gold does not cover the cost of \"" + _area->id + "\"");
        return false;
    }
    const auto& monsters = inject<::models::MonsterDataModel>();
    for (const auto& row : inject<::models::AreaMonsterDataModel>().list()) {
        // A row counts only if it can be drawn, with an appearance above 0, and its monster is in
        // the master data. One such row is enough.
        if (row.area == _area->id && row.appearance > 0 && monsters.getDataById(row.id)) return true;
    }
    Logger::error("expedition refused: the area \"" + _area->id + "\" has no monster to catch");
    return false;
}

bool AdventureModel::initializeField() {
    // Cleared before the checks, so a refusal also drops the earlier catch and no old kind still
    // counts as new.
    _monsterList.clear();
    _firstCatchHash.clear();
    _firstCatchList.clear();
    if (!canSettle()) return false;
    drawCatch();
    // canSettle shows that a usable row exists, not that the draws hit one, so an empty catch is
    // still refused here before anything is recorded or charged.
    if (_monsterList.empty()) {
        Logger::error("expedition refused: nothing was drawn in \"" + _area->id + "\"");
        return false;
    }
    record();
    inject<AdventureFieldModel>().initialize(_monsterList, _waveNum);
    charge();
    return true;
}

void AdventureModel::drawCatch() {
    auto& random = inject<platform::RandomSource>();
    // The cast cuts off the fraction: a random value of 0.5 gives 1.5, then 1, so W is 3 and the
    // loop below makes 8 draws.
    _waveNum = LEAST_WAVES + static_cast<int>(WAVE_CHOICES * random.next());
    auto& rows = inject<::models::AreaMonsterDataModel>();
    rows.setRandomSource(random);
    const auto& monsters = inject<::models::MonsterDataModel>();
    for (int i = 0; i < 2 * _waveNum + 2; ++i) {
        const auto* row = rows.getRandomMonsterByArea(_area->id);
        const MonsterData* monster = row ? monsters.getDataById(row->id) : nullptr;
        if (!monster) {
            Logger::error("expedition: a drawn monster of \"" + _area->id + "\" is not in the master data");
            // A failed draw is not repeated, so the catch can be smaller than 2W + 2.
            continue;
        }
        _monsterList.push_back(monster);
    }
}

// Each registration raises the book count at once, so a kind drawn twice is new at its first draw only.
void AdventureModel::record() {
    for (const MonsterData* monster : _monsterList) {
        // The count must be read before the registration below raises it. The key marks the kind
        // as new for the whole expedition; the value true means that its banner is still owed.
        if (monster->count == 0) _firstCatchHash.try_emplace(monster->id, true);
        dispatch(popup::book::events::BookRegisterEvent(popup::book::events::BookRegisterEvent::ENEMY,
                                                        monster->id, 1));
        dispatch(scenes::cage::events::CageMonsterEvent(scenes::cage::events::CageMonsterEvent::REGISTER,
                                                        monster->id, 1, false));
    }
}

// The cost was held against the gold in canSettle, before anything was recorded. The achievement
// counts the monsters really drawn, which can be fewer than 2W + 2.
void AdventureModel::charge() {
    dispatch(::events::GoldEvent(::events::GoldEvent::CONSUME, _area->cost));
    using common::achievement::events::AchievementCountEvent;
    dispatch(AchievementCountEvent(AchievementCountEvent::CAPTURE,
                                   static_cast<std::int64_t>(_monsterList.size())));
    dispatch(::events::CoolAdventureEvent(::events::CoolAdventureEvent::ADD, _area->coolTime));
    using common::tutorial::events::TutorialEvent;
    dispatch(TutorialEvent(TutorialEvent::COMPLETE, SCRIPT_FIRST_EXPEDITION));
    // The departure's flag goes to the disk in the same commit as its catch, cost and cool-down.
    dispatch(::events::GameDataEvent(::events::GameDataEvent::SAVE));
}

// Tests for the key alone, so the answer stays true after the kind's banner has been queued or
// shown.
bool AdventureModel::checkNewMonster(const std::string& id) const {
    return _firstCatchHash.contains(id);
}

void AdventureModel::checkFirstCatch(const std::string& id) {
    const auto flag = _firstCatchHash.find(id);
    if (flag == _firstCatchHash.end() || !flag->second) return;
    flag->second = false;
    const MonsterData* monster = inject<::models::MonsterDataModel>().getDataById(id);
    if (!monster) return;
    _firstCatchList.push_back(monster);
    // The head of the queue is the banner being announced. A kind that finds the queue empty opens
    // at once; a later one waits for checkNextFirstCatch.
    if (_firstCatchList.size() == 1) dispatch(FirstCatchEvent(FirstCatchEvent::OPEN, monster));
}

// With A and B queued, a call with true drops A and opens B, and the next such call empties the
// queue and sends COMPLETE. With false the head stays and is announced again.
void AdventureModel::checkNextFirstCatch(bool isRemove) {
    if (isRemove && !_firstCatchList.empty()) _firstCatchList.pop_front();
    if (_firstCatchList.empty()) {
        dispatch(FirstCatchEvent(FirstCatchEvent::COMPLETE));
    } else {
        dispatch(FirstCatchEvent(FirstCatchEvent::OPEN, _firstCatchList.front()));
    }
}

// The flags of the dropped kinds stay spent, so their banners do not come back, while a new kind
// not yet knocked away can still open one. No COMPLETE is sent.
void AdventureModel::suspendFirstCatch() {
    _firstCatchList.clear();
}

}  // namespace scenes::adventure::models
