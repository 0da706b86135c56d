#pragma once

namespace scenes::home::models::data {

// One slot of the home field's grid: its line (0 to 4) and its order in the line (1 nearest to the
// hero; 0 once the slot has been given back).
class EnemyLocation {
  public:
    EnemyLocation() = default;
    EnemyLocation(int lineId, int order) : _lineId(lineId), _order(order) {}

    int lineId() const { return _lineId; }
    int order() const { return _order; }
    void updateOrder(int order) { _order = order; }

  private:
    int _lineId = 0;
    int _order = 0;
};

}  // namespace scenes::home::models::data
