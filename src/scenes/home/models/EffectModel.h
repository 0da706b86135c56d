#pragma once

#include "core/BaseModel.h"
#include "scenes/home/events/EffectEvent.h"
#include "scenes/home/models/FieldObjects.h"
#include "scenes/home/models/data/Effect.h"
#include "scenes/home/models/data/EffectType.h"

namespace scenes::home::models {

// The effects drawn on the home field (the hero's slashes).
class EffectModel final : public core::BaseModel {
  public:
    // Room for the effects that can live at once; each lives 0.2 s.
    static constexpr std::size_t CAPACITY = 64;

    void reset();
    void update();
    // An effect of `type` at `position` with `scale` (both copied); none for a kind not made here.
    data::Effect* createEffect(const data::EffectType& type, const platform::Point& position,
                               const platform::Point& scale);

    const std::vector<data::Effect*>& effectList() const { return _objects.list(); }
    const std::vector<data::Effect*>& createEffectList() const { return _objects.created(); }
    const std::vector<data::Effect*>& removeEffectList() const { return _objects.removed(); }

  private:
    int _counter = 0;
    FieldObjects<data::Effect> _objects{CAPACITY};
    events::EffectEvent _createEvent{events::EffectEvent::CREATE};
    events::EffectEvent _removeEvent{events::EffectEvent::REMOVE};
};

}  // namespace scenes::home::models
