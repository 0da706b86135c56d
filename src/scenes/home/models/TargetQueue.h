#pragma once

#include <cstddef>
#include <vector>

namespace scenes::home::models {

namespace data {
class Enemy;
}

// The monsters that swipes marked for the hero, first in first out. Each entry keeps the monster's id
// beside its record, because a record can leave the field and come back out of the pool as another
// monster while its entry waits. A ring over reserved room: it allocates only when it outgrows it.
class TargetQueue {
  public:
    struct Entry {
        data::Enemy* enemy;
        int id;
    };

    explicit TargetQueue(std::size_t capacity = 128) : _ring(capacity) {}

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    void clear() {
        _head = 0;
        _size = 0;
    }
    void push(const Entry& entry) {
        if (_size == _ring.size()) grow();
        _ring[(_head + _size) % _ring.size()] = entry;
        ++_size;
    }
    Entry pop() {
        const Entry entry = _ring[_head];
        _head = (_head + 1) % _ring.size();
        --_size;
        return entry;
    }

  private:
    void grow() {
        std::vector<Entry> bigger(_ring.size() * 2);
        for (std::size_t i = 0; i < _size; ++i) bigger[i] = _ring[(_head + i) % _ring.size()];
        _ring.swap(bigger);
        _head = 0;
    }

    std::vector<Entry> _ring;
    std::size_t _head = 0;
    std::size_t _size = 0;
};

}  // namespace scenes::home::models
