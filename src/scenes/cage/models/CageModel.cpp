/*
 * Holds the cage's records in a list, with an index from code to list position, and moves their
 * numbers to and from the local store. Changes stay in memory until `saveData` writes them. New
 * kinds may also queue for a banner, of which the head alone is announced; `checkNextFirstCapture`
 * moves the queue on. Starting the scene loads the atlases and, once they are there, fills the
 * field from the list.
 */
#include "scenes/cage/models/CageModel.h"

#include "Logger.h"
#include "common/header/events/HeaderEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/util/StoreCorrections.h"
#include "common/util/StoredValue.h"
#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "models/MonsterDataModel.h"
#include "platform/store/LocalStoreProvider.h"
#include "scenes/cage/events/FirstCaptureEvent.h"
#include "scenes/cage/models/CageFieldModel.h"

namespace scenes::cage::models {

namespace {

using common::indicator::events::IndicatorEvent;
using common::util::StoreCorrections;
using common::util::StoredValue;
using Json = nlohmann::json;

constexpr const char* STORE_NAME = "cage";
constexpr const char* KEY_MONSTER = "monster";
constexpr const char* SCENE_ATLAS = "cage";

}  // namespace

void CageModel::onAttached() {
    _so = &inject<platform::LocalStoreProvider>().store(STORE_NAME);
}

void CageModel::restoreCage() {
    _list.clear();
    _index.clear();
    Json& data = _so->data();
    StoreCorrections corrections(STORE_NAME);
    // Without a usable object to walk, the cage starts empty and an empty object takes its place
    // in the store's data; nothing is flushed here.
    if (!StoredValue::object(StoredValue::at(data, KEY_MONSTER), corrections, KEY_MONSTER)) {
        data[KEY_MONSTER] = Json::object();
        return;
    }
    auto& monsters = inject<::models::MonsterDataModel>();
    for (const auto& [code, stored] : data[KEY_MONSTER].items()) {
        const auto num = StoredValue::count(&stored, corrections, std::string(KEY_MONSTER) + "." + code);
        if (!num) continue;
        const auto* row = monsters.getDataById(code);
        if (!row) {
            // Kept in the store as it is, in case a later master data knows the code again.
            Logger::warning("cage: no monster row for the stored code " + code + "; kept for the next save");
            continue;
        }
        append(*row, *num);
    }
}

void CageModel::saveData() {
    Json& data = _so->data();
    if (!data[KEY_MONSTER].is_object()) data[KEY_MONSTER] = Json::object();
    Json& monsters = data[KEY_MONSTER];
    // Overwrites the entries of known records one by one instead of replacing the whole object, so
    // codes that `restoreCage` skipped survive the save.
    for (const auto& record : _list) monsters[record.id] = record.num;
    _so->flush();
}

void CageModel::append(const ::models::data::MonsterData& monster, std::int64_t num) {
    // The size before the append is the position the record is about to get: with three records
    // the new one is indexed as 3. Positions stay right when the vector grows, where pointers
    // would not.
    _index.emplace(monster.id, _list.size());
    _list.emplace_back(monster);
    // Set directly and not through `add`, so that restored monsters do not count towards `exp`.
    _list.back().num = num;
}

void CageModel::registerMonster(const std::string& id, std::int64_t num, bool isReflect) {
    auto found = _index.find(id);
    if (found == _index.end()) {
        const auto* row = inject<::models::MonsterDataModel>().getDataById(id);
        if (!row) {
            Logger::error("cage: no monster row for the code " + id + "; nothing put in the cage");
            return;
        }
        append(*row, 0);
        // `found` was the end iterator; it has to be looked up again before the last line uses it.
        found = _index.find(id);
        if (isReflect) {
            _firstCaptures.push_back(row);
            // Announces only when the queue was empty. If kinds A and B arrive in turn, A is
            // announced at once and B waits until `checkNextFirstCapture(true)` drops A. The
            // announcement goes out before `num` is added, so a listener that reads the record
            // then still sees 0.
            if (_firstCaptures.size() == 1) announceHead();
        }
    }
    _list[found->second].add(num);
}

void CageModel::checkNextFirstCapture(bool isRemove) {
    if (isRemove && !_firstCaptures.empty()) _firstCaptures.pop_front();
    if (!_firstCaptures.empty()) announceHead();
}

// The queue must not be empty here; both callers make sure of it.
void CageModel::announceHead() {
    dispatch(events::FirstCaptureEvent(events::FirstCaptureEvent::OPEN, _firstCaptures.front()));
}

void CageModel::init() {
    dispatch(common::header::events::HeaderEvent(common::header::events::HeaderEvent::HIDE));
    dispatch(IndicatorEvent(IndicatorEvent::START));
    initTextures({SCENE_ATLAS, "background_event"}, [this] {
        // The field gets its monsters before the scene is reported complete.
        inject<CageFieldModel>().setMonsterList(_list);
        dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
        dispatch(core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::COMPLETE,
                                                       core::scene::SceneConst::CAGE));
    });
}

void CageModel::dispose() {
    disposeTextures();
}

const data::CageMonster* CageModel::getMonsterById(const std::string& id) const {
    const auto found = _index.find(id);
    return found == _index.end() ? nullptr : &_list[found->second];
}

}  // namespace scenes::cage::models
