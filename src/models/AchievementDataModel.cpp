/*
 * Moves a counter along a list of thresholds. init() sets the counter first, because setDataList()
 * compares the new rows with it and unlocks from the front until it meets a threshold not yet
 * reached. add() and maximize() change the counter alone: after them the caller looks at current()
 * and calls unlockAndNext() for the row it wants opened.
 */
#include "models/AchievementDataModel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/util/SafeInt.h"

namespace models {

std::int32_t AchievementDataModel::saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void AchievementDataModel::init(std::int32_t value) {
    _index = 0;
    _value = value;
}

void AchievementDataModel::setDataList(const std::vector<data::AchievementData>& rows) {
    for (const auto& row : rows) {
        // emplace() does not overwrite, so a repeated id keeps pointing at its first row.
        // Positions are stored, not pointers, because push_back() may move the rows.
        _byId.emplace(row.id, _list.size());
        _list.push_back(row);
    }
    while (_index < _list.size() && _list[_index].value <= _value) unlockAndNext();
}

void AchievementDataModel::unlockAndNext() {
    if (_index >= _list.size()) return;
    _list[_index].unlock = true;
    ++_index;
}

void AchievementDataModel::add(std::int64_t value) {
    _value = saturate(common::util::SafeInt::add(_value, value));
}

void AchievementDataModel::maximize(std::int64_t value) {
    if (value > _value) _value = saturate(value);
}

data::AchievementData* AchievementDataModel::getById(const std::string& id) {
    return const_cast<data::AchievementData*>(std::as_const(*this).getById(id));
}

const data::AchievementData* AchievementDataModel::getById(const std::string& id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : &_list[found->second];
}

data::AchievementData* AchievementDataModel::current() {
    return _index < _list.size() ? &_list[_index] : nullptr;
}

}  // namespace models
