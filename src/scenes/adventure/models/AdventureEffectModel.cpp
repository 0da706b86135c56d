/*
 * Turns the number of attack passes into a list of timed effects and plays it back tick by tick.
 * initialize must run before update, since it builds the schedule that update walks through with a
 * cursor that only moves forward. An entry that falls due becomes an object from the factory and
 * joins the field list, which steps it, announces it and later lets it go.
 */
#include "scenes/adventure/models/AdventureEffectModel.h"

#include "scenes/adventure/models/data/EffectType.h"
#include "scenes/adventure/models/factory/EffectFactory.h"

namespace scenes::adventure::models {

using data::EffectType;

namespace {
constexpr float GROUND_Y = 610;
constexpr int PASS_TICKS = 40;
}  // namespace

void AdventureEffectModel::initialize(int waveNum) {
    _effects.clear();
    _waveNum = waveNum;
    _effectId = 0;
    buildSchedule();
}

// In tick order: the slashes fall on the hero's slash sounds, the four cuts on its landing, the last
// three on the rolling attack's way down.
void AdventureEffectModel::buildSchedule() {
    // Everything after the passes shifts by 40 ticks per extra pass: with W = 3, d is 80 and the
    // charge falls on tick 250.
    const int d = PASS_TICKS * (_waveNum - 1);
    _schedule.clear();
    for (int k = 0; k < _waveNum; ++k) {
        for (const int frame : {140 + PASS_TICKS * k, 160 + PASS_TICKS * k}) {
            _schedule.push_back({frame, &EffectType::SLASH, {320, GROUND_Y}, {-2, 2}});
        }
    }
    _schedule.push_back({170 + d, &EffectType::CHARGE, {420, 580}, {1, 1}});
    _schedule.push_back({200 + d, &EffectType::MAXPOWER, {320, 420}, {1, 1}});
    _schedule.push_back({210 + d, &EffectType::SLASH, {280, GROUND_Y}, {-4, 4}});
    _schedule.push_back({210 + d, &EffectType::SLASH, {360, GROUND_Y}, {4, 4}});
    _schedule.push_back({210 + d, &EffectType::SLASH, {280, GROUND_Y}, {-2, 2}});
    _schedule.push_back({210 + d, &EffectType::SLASH, {360, GROUND_Y}, {2, 2}});
    _schedule.push_back({276 + d, &EffectType::SLASH, {360, GROUND_Y}, {-8, 8}});
    _schedule.push_back({278 + d, &EffectType::SLASH, {360, GROUND_Y}, {-6, 6}});
    _schedule.push_back({280 + d, &EffectType::SLASH, {360, GROUND_Y}, {-4, 4}});
    _nextScheduled = 0;
    _effects.reserve(_schedule.size());
}

void AdventureEffectModel::update(int frame) {
    // The entries must stay in tick order, because the loop stops at the first one still ahead.
    for (; _nextScheduled < _schedule.size() && _schedule[_nextScheduled].frame <= frame; ++_nextScheduled) {
        const Scheduled& due = _schedule[_nextScheduled];
        // An entry whose tick has already gone by is passed over, not made late.
        if (due.frame < frame) continue;
        auto effect = factory::EffectFactory::create(*due.type);
        effect->initialize(++_effectId, due.position, due.scale);
        _effects.add(std::move(effect));
    }
    // Stepping after the additions gives a new effect its first timeline step in the tick it is
    // made, before its CREATE notice goes out.
    _effects.step();
    _effects.notify(*this);
}

}  // namespace scenes::adventure::models
