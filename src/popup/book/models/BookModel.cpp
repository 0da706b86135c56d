/*
 * Keeps the book's progress and runs its window. restoreData puts the stored values onto the
 * master-data rows and saveData writes the rows back, so in between the rows hold the current
 * state and the store lags until the next save. The window methods load and let go of atlases
 * around the view, while registrations and tab changes are announced as events.
 */
#include "popup/book/models/BookModel.h"

#include <algorithm>

#include "DeviceUtil.h"
#include "Logger.h"
#include "common/achievement/events/AchievementCountEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/util/SafeInt.h"
#include "common/util/StoreCorrections.h"
#include "common/util/StoredValue.h"
#include "models/MonsterDataModel.h"
#include "models/StoryDataModel.h"
#include "platform/store/LocalStoreProvider.h"
#include "popup/book/events/BookMenuEvent.h"
#include "popup/book/events/BookMonsterEvent.h"
#include "popup/book/views/BookView.h"

namespace popup::book::models {

namespace {

using common::indicator::events::IndicatorEvent;
using common::util::StoreCorrections;
using common::util::StoredValue;
using Json = nlohmann::json;

constexpr const char* STORE_NAME = "book";
constexpr const char* KEY_ENEMY = "enemy";
constexpr const char* KEY_STORY = "story";

// The stored object under `key`; a missing or damaged one starts empty.
Json& storedObject(Json& data, const char* key, StoreCorrections& corrections) {
    if (!StoredValue::object(StoredValue::at(data, key), corrections, key)) {
        data[key] = Json::object();
    }
    // A reference into the store's own data, so what saveData writes through it is what flush
    // stores.
    return data[key];
}

void warnUnknown(const char* what, const std::string& code) {
    // Kept in the store as it is, in case a later master data knows the code again.
    Logger::warning(std::string("book: no ") + what + " row for the stored code " + code +
                    "; kept for the next save");
}

}  // namespace

// restoreData and saveData use this pointer without a check, so the model has to be attached
// before either runs.
void BookModel::onAttached() {
    _so = &inject<platform::LocalStoreProvider>().store(STORE_NAME);
}

void BookModel::restoreData() {
    Json& data = _so->data();
    StoreCorrections corrections(STORE_NAME);
    auto& monsters = inject<::models::MonsterDataModel>();
    for (const auto& [code, stored] : storedObject(data, KEY_ENEMY, corrections).items()) {
        const auto count = StoredValue::count(&stored, corrections, std::string(KEY_ENEMY) + "." + code);
        // An entry without a usable count is skipped, which leaves the monster's row as it was.
        if (!count) continue;
        if (!monsters.getDataById(code)) {
            warnUnknown("monster", code);
            continue;
        }
        monsters.restore(code, *count);
    }
    // A desktop system shows every story the store names as cleared.
    const bool isSmartPhone = DeviceUtil::isSmartPhone();
    auto& stories = inject<::models::StoryDataModel>();
    for (const auto& [code, stored] : storedObject(data, KEY_STORY, corrections).items()) {
        auto* story = stories.getDataById(code);
        if (!story) {
            warnUnknown("story", code);
            continue;
        }
        const bool cleared =
            StoredValue::boolean(&stored, corrections, std::string(KEY_STORY) + "." + code).value_or(false);
        // A stored false gives false on a smartphone and true elsewhere; a value that is no
        // boolean counts as false before that rule applies.
        story->unlock = !isSmartPhone || cleared;
    }
}

// Writes row by row into the stored objects instead of replacing them, so codes without a
// master-data row survive the save. The flush comes last, once both objects are complete.
void BookModel::saveData() {
    Json& data = _so->data();
    StoreCorrections corrections(STORE_NAME);
    Json& enemy = storedObject(data, KEY_ENEMY, corrections);
    for (const auto& monster : enemyList()) enemy[monster.id] = monster.count;
    Json& story = storedObject(data, KEY_STORY, corrections);
    for (const auto& row : storyList()) story[row.id] = row.unlock;
    _so->flush();
}

void BookModel::registerEnemy(const std::string& id, std::int64_t num, bool isReflect) {
    auto* monster = inject<::models::MonsterDataModel>().getDataById(id);
    if (!monster) {
        Logger::error("book: no monster row for the code " + id + "; nothing registered");
        return;
    }
    // Both conditions matter: a registration of 0 marks the monster seen but leaves its count at
    // 0, and the unlock flag then keeps the next one from counting as first again. For a new
    // monster, registering 3 and then 2 sends one achievement count of 1 and ends with a count of
    // 5.
    if (monster->count == 0 && !monster->unlock) {
        monster->unlock = true;
        using common::achievement::events::AchievementCountEvent;
        dispatch(AchievementCountEvent(AchievementCountEvent::ENEMYBOOK, 1, isReflect));
    }
    monster->count = common::util::SafeInt::add(monster->count, num);
}

std::deque<::models::data::MonsterData>& BookModel::enemyList() const {
    return inject<::models::MonsterDataModel>().list();
}

std::deque<::models::data::StoryData>& BookModel::storyList() const {
    return inject<::models::StoryDataModel>().list();
}

int BookModel::getEnemyUnlockNum() const {
    const auto& list = enemyList();
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& row) { return row.unlock; }));
}

int BookModel::getStoryUnlockNum() const {
    const auto& list = storyList();
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& row) { return row.unlock; }));
}

// Rows with a place of 0 or less have no cell: places 3, 0, 1 give the rows at 1 and 3. The stable
// sort keeps master-data order between rows that share a place. The pointers refer to the model's
// own rows, so they are valid only as long as those rows are.
std::vector<const ::models::data::MonsterData*> BookModel::getCapturableMonsterList() const {
    std::vector<const ::models::data::MonsterData*> cells;
    for (const auto& monster : enemyList()) {
        if (monster.book > 0) cells.push_back(&monster);
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const auto* a, const auto* b) { return a->book < b->book; });
    return cells;
}

void BookModel::openPopup(const std::shared_ptr<platform::DisplayObjectContainer>& container) {
    if (_view) {
        Logger::warning("book: asked to open while it is open");
        return;
    }
    // Held weakly, so a load in progress doesn't keep the container alive; if it is gone when the
    // atlases arrive, no window is made.
    _container = container;
    dispatch(IndicatorEvent(IndicatorEvent::START));
    initTextures({"book", "story"}, [this] {
        auto target = _container.lock();
        if (!target) return;
        _view = std::make_shared<views::BookView>();
        target->addChild(_view);
        dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
    });
}

void BookModel::closePopup() {
    if (!_view) return;
    // The window leaves the display before the atlases its images draw from are let go.
    _view->removeFromParent();
    _view.reset();
    _container.reset();
    disposeTextures();
}

void BookModel::readyMonster(const ::models::data::MonsterData& data) {
    dispatch(IndicatorEvent(IndicatorEvent::START));
    // The row is captured by reference and read after the load, so it must be a lasting
    // master-data row, not a temporary. The area picks the atlas: a bookArea of "x" loads
    // "adventure_x".
    initTextures({"figure", "adventure_" + data.bookArea}, [this, &data] {
        dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
        dispatch(events::BookMonsterEvent(events::BookMonsterEvent::OPEN, data));
    });
}

void BookModel::changeMenu(const BookMenu& menu) {
    // Set before the event goes out, so a listener that asks menu() already gets the new tab.
    _menu = &menu;
    dispatch(events::BookMenuEvent(events::BookMenuEvent::UPDATE, menu));
}

}  // namespace popup::book::models
