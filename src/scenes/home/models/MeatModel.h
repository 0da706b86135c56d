/*
 * Keeps the fever's meat and tells listeners about its arrival and removal through two reusable
 * events, sent from update.
 */
#pragma once

#include "core/BaseModel.h"
#include "scenes/home/events/MeatEvent.h"
#include "scenes/home/models/FieldObjects.h"
#include "scenes/home/models/data/Meat.h"

namespace scenes::home::models {

// The giant meat of the fever, made anew for each fever.
class MeatModel final : public core::BaseModel {
  public:
    static constexpr platform::Point MEAT_POSITION{200, 480};
    static constexpr float MEAT_SCALE = 4;

    void reset();
    void update();
    // The meat starts to fall.
    void startFever();
    // The list adopts the new meat, so the returned pointer is borrowed and must not be deleted by
    // the caller.
    data::Meat* createMeat(const platform::Point& position, float scale);

    const std::vector<data::Meat*>& meatList() const { return _objects.list(); }
    const std::vector<data::Meat*>& createMeatList() const { return _objects.created(); }
    const std::vector<data::Meat*>& removeMeatList() const { return _objects.removed(); }

  private:
    // Raised before use, so the first id after a reset is 1.
    int _counter = 0;
    FieldObjects<data::Meat> _objects{2};
    events::MeatEvent _createEvent{events::MeatEvent::CREATE};
    events::MeatEvent _removeEvent{events::MeatEvent::REMOVE};
};

}  // namespace scenes::home::models
