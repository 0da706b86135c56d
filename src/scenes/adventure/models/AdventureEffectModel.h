#pragma once

#include <memory>
#include <vector>

#include "core/BaseModel.h"
#include "platform/geom/Point.h"
#include "scenes/adventure/events/EffectEvent.h"
#include "scenes/adventure/models/FieldObjectList.h"
#include "scenes/adventure/models/data/Effect.h"

namespace scenes::adventure::models {

namespace data {
class EffectType;
}

// The effects of an expedition's run: the slashes of every pass, the charge, the full-power flash, the
// landing's cuts and the rolling attack's cuts, each made at its tick of the schedule and gone when its
// timeline ends. One reused CREATE and one reused REMOVE notice per tick tell the field view.
class AdventureEffectModel final : public core::BaseModel {
  public:
    using EffectList = FieldObjectList<data::Effect, events::EffectEvent>::List;

    // A new run with W attack passes; the previous run's effects are disposed.
    void initialize(int waveNum);
    // The run's tick `frame`: makes the effects due, steps every effect, then sends the notices.
    void update(int frame);

    // In creation order.
    const EffectList& effectList() const { return _effects.list(); }
    // The effects made, or gone, in this tick: valid while its notice is handled.
    const std::vector<data::Effect*>& createEffectList() const { return _effects.created(); }
    const EffectList& removeEffectList() const { return _effects.removed(); }

  private:
    struct Scheduled {
        int frame;
        const data::EffectType* type;
        platform::Point position;
        platform::Point scale;
    };

    void buildSchedule();

    int _waveNum = 0;
    int _effectId = 0;
    std::vector<Scheduled> _schedule;
    std::size_t _nextScheduled = 0;
    FieldObjectList<data::Effect, events::EffectEvent> _effects;
};

}  // namespace scenes::adventure::models
