#include "common/tutorial/models/TutorialModel.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "Logger.h"
#include "common/tutorial/events/TutorialDisplayEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/events/TutorialResponseEvent.h"
#include "common/util/ColonFields.h"
#include "common/util/StoreCorrections.h"
#include "common/util/StoredValue.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/TutorialDataModel.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/story/events/StoryAreaChangeEvent.h"

namespace common::tutorial::models {

using ::models::data::TutorialData;
using ::models::data::TutorialLineKind;

namespace {

constexpr const char* STORE_NAME = "tutorial";
constexpr const char* KEY_READY = "ready";
constexpr const char* KEY_COMPLETE = "complete";
constexpr const char* MISSING_LINE = "チュートリアルデータがありません: ";

std::int64_t delayOf(const std::vector<std::string_view>& parts) {
    if (parts.size() < 3) return 0;
    std::int64_t delay = 0;
    const auto part = parts[2];
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), delay);
    return error == std::errc{} && end == part.data() + part.size() && delay > 0 ? delay : 0;
}

// The home field's lessons: the completion of each step readies the next one in the same moment.
struct LessonStep {
    const char* step;
    const char* next;
};
constexpr LessonStep LESSON_CHAIN[] = {
    {"stage01_001", "stage01_101"}, {"stage01_101", "fever001"}, {"fever001", "stage01_201"}};

bool holdsTrue(const nlohmann::json& flags, const std::string& id) {
    if (!flags.is_object()) return false;
    const auto found = flags.find(id);
    return found != flags.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

void TutorialModel::onAttached() {
    _so = &inject<platform::LocalStoreProvider>().store(STORE_NAME);
}

::models::TutorialDataModel& TutorialModel::dataModel() const {
    return inject<::models::TutorialDataModel>();
}

void TutorialModel::restoreData() {
    auto& data = _so->data();
    common::util::StoreCorrections corrections(STORE_NAME);
    for (const char* key : {KEY_READY, KEY_COMPLETE})
        common::util::StoredValue::object(common::util::StoredValue::at(data, key), corrections, key);
    ensureFlagMaps();
    for (const char* key : {KEY_READY, KEY_COMPLETE}) {
        for (const auto& [id, flag] : data[key].items()) {
            // A ready flag completed since is null; any other value that is not a Boolean reads as not set.
            if (!flag.is_boolean() && !(flag.is_null() && key == KEY_READY))
                corrections.note(std::string(key) + "." + id,
                                 std::string("was ") + flag.type_name() + ", taken as not set");
        }
    }
    readyMissingLessonSteps();
}

void TutorialModel::ensureFlagMaps() {
    auto& data = _so->data();
    for (const char* key : {KEY_READY, KEY_COMPLETE}) {
        if (!data[key].is_object()) data[key] = nlohmann::json::object();
    }
}

// A store written by an older version between a step's completion and the readying of the next step
// would leave the lesson with no way on: the next step is readied as the completion would have done.
void TutorialModel::readyMissingLessonSteps() {
    std::string readied;
    for (const auto& [step, next] : LESSON_CHAIN) {
        if (!checkComplete(step) || checkReady(next) || checkComplete(next)) continue;
        _so->data()[KEY_READY][next] = true;
        readied += (readied.empty() ? "" : ", ") + std::string(next);
    }
    if (readied.empty()) return;
    Logger::warning(std::string("stored script flags: the lesson steps after complete ones were missing; "
                                "readied ") +
                    readied);
    _so->flush();
}

void TutorialModel::ready(const std::string& id) {
    if (checkComplete(id)) return;
    ensureFlagMaps();
    _so->data()[KEY_READY][id] = true;
    _so->flush();
}

void TutorialModel::complete(const std::string& id) {
    if (checkComplete(id)) return;
    ensureFlagMaps();
    _so->data()[KEY_READY][id] = nullptr;
    _so->data()[KEY_COMPLETE][id] = true;
    _so->flush();
}

bool TutorialModel::checkReady(const std::string& id) const {
    const auto& data = _so->data();
    return data.contains(KEY_READY) && holdsTrue(data[KEY_READY], id);
}

bool TutorialModel::checkComplete(const std::string& id) const {
    const auto& data = _so->data();
    return data.contains(KEY_COMPLETE) && holdsTrue(data[KEY_COMPLETE], id);
}

void TutorialModel::start(const std::string& id, bool isForce) {
    if (!isForce && checkComplete(id)) {
        dispatch(events::TutorialEvent(events::TutorialEvent::COMPLETE, ""));
        return;
    }
    if (!dataModel().getDataById(id)) {
        Logger::error(MISSING_LINE + id);
        return;
    }
    // A second start of the script on screen (the end of an attack chain begun by a tap that fell
    // through the overlay while it advanced) would stack a twin overlay that waits for ever.
    if (_isRunOpen && id == _startId) {
        Logger::info("script " + id + " is already on screen");
        return;
    }
    _soundDelay.cancel();
    ++_runId;
    _isRunOpen = true;
    _startId = id;
    dispatch(events::TutorialResponseEvent(events::TutorialResponseEvent::START, id));
}

void TutorialModel::next(const std::string& id) {
    const TutorialData* line = dataModel().getDataById(id);
    if (!line) {
        Logger::error(MISSING_LINE + id);
        closeForMissingLine();
        return;
    }
    switch (line->kind()) {
        case TutorialLineKind::Sound: {
            const auto parts = util::splitAtColons(line->message);
            const std::string key = parts.size() > 1 ? std::string(parts[1]) : std::string();
            dispatch(core::sound::events::SoundPlayEvent(core::sound::events::SoundPlayEvent::SE, key));
            const std::string following = line->value;
            _soundDelay = inject<platform::TimerScheduler>().after(delayOf(parts),
                                                                   [this, following] { next(following); });
            break;
        }
        case TutorialLineKind::Area:
            dispatch(events::TutorialDisplayEvent(events::TutorialDisplayEvent::HIDE));
            dispatch(scenes::story::events::StoryAreaChangeEvent(
                scenes::story::events::StoryAreaChangeEvent::START, *line));
            break;
        case TutorialLineKind::Display:
            dispatch(events::TutorialResponseEvent(events::TutorialResponseEvent::NEXT, id));
            break;
    }
}

void TutorialModel::closeForMissingLine() {
    // A broken chain must not leave the overlay waiting for ever: close it and let the scene go on.
    dispatch(events::TutorialDisplayEvent(events::TutorialDisplayEvent::SKIP));
    dispatch(events::TutorialResponseEvent(events::TutorialResponseEvent::COMPLETE, _startId));
}

void TutorialModel::closeRun(std::uint64_t runId) {
    if (runId != _runId) return;
    _soundDelay.cancel();
    _isRunOpen = false;
}

}  // namespace common::tutorial::models
