/*
 * Lets a handle cancel its timer through a weak reference to the table, so a handle that outlives
 * its scheduler does nothing. The id is checked along with the index, because a released slot may
 * since have gone to a newer timer.
 */
#include "platform/time/Timer.h"

#include <utility>

#include "platform/time/TimerTable.h"

namespace platform {

Timer::Timer(Timer&& other) noexcept
    : _table(std::move(other._table)), _index(other._index), _id(std::exchange(other._id, 0)) {}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        cancel();
        _table = std::move(other._table);
        _index = other._index;
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

Timer::~Timer() {
    cancel();
}

void Timer::cancel() {
    if (auto table = _table.lock(); table && table->active(_index, _id)) table->release(_index);
    detach();
}

void Timer::detach() {
    _table.reset();
    _id = 0;
}

bool Timer::active() const {
    auto table = _table.lock();
    return table && table->active(_index, _id);
}

}  // namespace platform
