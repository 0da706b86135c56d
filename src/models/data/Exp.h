#pragma once

#include <cstdint>

namespace models::data {

// The player's experience bar: the level, the points gathered within it and the points that fill it.
// A level-up makes a new record, so only `current` changes during a record's life.
class Exp {
  public:
    Exp(std::int64_t level, std::int64_t current, std::int64_t max)
        : _level(level), _current(current), _max(max) {}

    std::int64_t level() const { return _level; }
    std::int64_t current() const { return _current; }
    void setCurrent(std::int64_t current) { _current = current; }
    std::int64_t max() const { return _max; }

  private:
    std::int64_t _level;
    std::int64_t _current;
    std::int64_t _max;
};

}  // namespace models::data
