/*
 * Steps the gold bags and lends them out of a fixed pool. reset() must come before the first bag
 * can be made; after that update() runs the bags, gives the dead ones back and announces what
 * changed.
 */
#pragma once

#include <memory>
#include <string>

#include "core/BaseModel.h"
#include "scenes/home/events/BootyEvent.h"
#include "scenes/home/models/FieldObjects.h"
#include "scenes/home/models/pool/BootyPool.h"

namespace scenes::home::models {

// The gold bags of the home field.
class BootyModel final : public core::BaseModel {
  public:
    // Also the most bags that can be out at once; createBooty() returns null beyond it.
    static constexpr int POOL_SIZE = 200;
    static inline const std::string GOLD_BAG = "goldbag";

    void reset();
    void update();
    // A bag of `type` hopping out of `position` (copied).
    data::Booty* createBooty(const std::string& type, const platform::Point& position);

    const std::vector<data::Booty*>& bootyList() const { return _objects.list(); }
    const std::vector<data::Booty*>& createBootyList() const { return _objects.created(); }
    const std::vector<data::Booty*>& removeBootyList() const { return _objects.removed(); }
    const pool::BootyPool* pool() const { return _pool.get(); }

  private:
    // Number of the last bag made; the first after a reset gets 1.
    int _counter = 0;
    std::unique_ptr<pool::BootyPool> _pool;
    FieldObjects<data::Booty> _objects{POOL_SIZE};
    events::BootyEvent _createEvent{events::BootyEvent::CREATE};
    events::BootyEvent _removeEvent{events::BootyEvent::REMOVE};
};

}  // namespace scenes::home::models
