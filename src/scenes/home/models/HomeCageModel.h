#pragma once

#include "core/BaseModel.h"
#include "scenes/home/events/CageEvent.h"
#include "scenes/home/models/FieldObjects.h"
#include "scenes/home/models/data/Cage.h"

namespace scenes::home::models {

// The cage standing at the right edge of the home field, made anew on every visit.
class HomeCageModel final : public core::BaseModel {
  public:
    static constexpr platform::Point CAGE_POSITION{530, 520};

    void reset();
    void update();
    // Every cage bounces: a captured monster has come down in it.
    void bounceCage();

    const std::vector<data::Cage*>& cageList() const { return _objects.list(); }
    const std::vector<data::Cage*>& createCageList() const { return _objects.created(); }
    const std::vector<data::Cage*>& removeCageList() const { return _objects.removed(); }

  private:
    int _counter = 0;
    FieldObjects<data::Cage> _objects{1};
    events::CageEvent _createEvent{events::CageEvent::CREATE};
    events::CageEvent _removeEvent{events::CageEvent::REMOVE};
};

}  // namespace scenes::home::models
