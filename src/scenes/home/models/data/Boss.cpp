/*
 * Sets the boss up above the field and lets it fall, reporting its first landing and its coming to
 * rest through two callbacks.
 */
#include "scenes/home/models/data/Boss.h"

#include "models/data/MonsterData.h"
#include "models/data/StoryData.h"

namespace scenes::home::models::data {

void Boss::initialize(int id, const ::models::data::StoryData& story,
                      const ::models::data::MonsterData& monster, const platform::Point& position,
                      float scale) {
    _id = id;
    // Only the address is kept, so the story row must outlive the boss.
    _data = &story;
    _type = story.boss;
    _anime = _type + "_1";
    _position = position;
    _scale = {-scale, scale};
    _pivot = monster.foot;
    _rotation = 0;
    _alpha = ALPHA_SHOWN;
    _state = BossState::Appear;
    startFall(START_HEIGHT);
}

void Boss::setCallbacks(std::function<void(Boss&)> onDrop, std::function<void(Boss&)> onReady) {
    _onDrop = std::move(onDrop);
    _onReady = std::move(onReady);
}

void Boss::update() {
    if (_state != BossState::Appear) return;
    const int landing = fall();
    if (landing == 1 && _onDrop) _onDrop(*this);
    if (landing == LANDINGS) {
        // Set before the callback, so a wait() called from inside it is not overwritten.
        _state = BossState::Ready;
        if (_onReady) _onReady(*this);
    }
}

}  // namespace scenes::home::models::data
