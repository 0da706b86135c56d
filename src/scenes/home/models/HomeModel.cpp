#include "scenes/home/models/HomeModel.h"

#include "Logger.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "common/util/StoredValue.h"
#include "models/FieldDataModel.h"
#include "models/UserModel.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/time/Clock.h"

namespace scenes::home::models {

namespace {

using common::tutorial::events::TutorialEvent;
using common::util::StoredValue;
using Json = nlohmann::json;

constexpr const char* STORE_NAME = "home";
constexpr const char* KEY_FIELD = "field";
constexpr const char* KEY_FIELD_ID = "fieldId";
constexpr const char* KEY_TIME = "time";
constexpr const char* KEY_ENEMY = "enemy";
constexpr const char* KEY_REPOP = "repop";

}  // namespace

void HomeModel::onAttached() {
    _so = &inject<platform::LocalStoreProvider>().store(STORE_NAME);
}

void HomeModel::restoreData() {
    Json& data = _so->data();
    auto& fields = inject<::models::FieldDataModel>();
    if (StoredValue::object(StoredValue::at(data, KEY_FIELD), "home.field")) {
        for (const auto& [id, stored] : data[KEY_FIELD].items()) {
            const auto count = StoredValue::integer(&stored, "home.field." + id);
            if (!count) continue;
            // A field the master data no longer has stays in the store, carried on by the next save.
            if (!fields.getDataById(id)) {
                Logger::warning("home: no field row for the stored id " + id + "; kept for the next save");
                continue;
            }
            fields.restore(id, *count);
        }
    } else {
        data[KEY_FIELD] = Json::object();
    }
    const Json* fieldId = StoredValue::at(data, KEY_FIELD_ID);
    const bool hasFieldId = fieldId && fieldId->is_string() && !fieldId->get<std::string>().empty();
    if (fieldId && !fieldId->is_string()) Logger::warning("home.fieldId is not a text; taken as missing");
    _field = fields.getDataById(hasFieldId ? fieldId->get<std::string>() : NO_FIELD_ID);
}

void HomeModel::saveData() {
    if (!_isReset) return;
    Json& data = _so->data();
    Json field = Json::object();
    // Entries of fields unknown to the master data are carried as they were stored.
    auto& fields = inject<::models::FieldDataModel>();
    if (data[KEY_FIELD].is_object()) {
        for (const auto& [id, stored] : data[KEY_FIELD].items()) {
            if (!fields.getDataById(id)) field[id] = stored;
        }
    }
    for (const auto& row : fields.list()) field[row.id] = row.numDefeated;
    data[KEY_FIELD] = std::move(field);
    data[KEY_FIELD_ID] = _field ? _field->id : NO_FIELD_ID;
    data[KEY_TIME] = inject<platform::Clock>().epochMs();
    _so->flush();
}

void HomeModel::reset() {
    _isReset = true;
}

void HomeModel::resetEnemy() {
    Json& data = _so->data();
    data[KEY_ENEMY] = Json::array();
    data[KEY_REPOP] = Json::array();
    _so->flush();
}

void HomeModel::changeField() {
    const std::string& id = inject<::models::UserModel>().field();
    _field = inject<::models::FieldDataModel>().getDataById(id);
    if (!_field) Logger::error("home: no field row for the player's field " + id);
    _so->data()[KEY_FIELD_ID] = _field ? _field->id : NO_FIELD_ID;
    const bool expeditionDone =
        inject<common::tutorial::models::TutorialModel>().checkComplete("expedition001");
    dispatch(TutorialEvent(TutorialEvent::READY, expeditionDone ? "stage01_101" : "expedition001"));
}

}  // namespace scenes::home::models
