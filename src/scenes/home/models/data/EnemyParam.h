#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/geom/Point.h"

namespace models::data {
struct MonsterData;
}

namespace scenes::home::models::data {

// The numbers of one monster on the field, fixed at creation except its hit points.
class EnemyParam {
  public:
    EnemyParam() = default;
    // From the monster's row; `capture` is the row's own chance, or 100 for a monster of the fever wave.
    EnemyParam(const ::models::data::MonsterData& row, double capture);

    const std::string& type() const { return _type; }
    int currentHp() const { return _currentHp; }
    int maxHp() const { return _maxHp; }
    int atk() const { return _atk; }
    int exp() const { return _exp; }
    int gold() const { return _gold; }
    const platform::Point& center() const { return _center; }
    const platform::Point& foot() const { return _foot; }
    // Percent, 0 to 100.
    double capture() const { return _capture; }

    // Takes hit points, never below 0.
    void damage(std::int64_t value) {
        const std::int64_t left = static_cast<std::int64_t>(_currentHp) - std::max<std::int64_t>(value, 0);
        _currentHp = static_cast<int>(std::max<std::int64_t>(left, 0));
    }

  private:
    std::string _type;
    int _currentHp = 0;
    int _maxHp = 0;
    int _atk = 0;
    int _exp = 0;
    int _gold = 0;
    platform::Point _center;
    platform::Point _foot;
    double _capture = 0;
};

}  // namespace scenes::home::models::data
