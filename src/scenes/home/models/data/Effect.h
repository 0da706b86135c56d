#pragma once

#include <string>

#include "platform/time/Timeline.h"
#include "scenes/home/models/data/Movable.h"

namespace scenes::home::models::data {

// Base of the field effects: a picture at a point that plays its tween and then removes itself. The
// scale given at creation is the one the effect animates.
class Effect : public Movable {
  public:
    virtual void initialize(int id, const platform::Point& position, const platform::Point& scale);
    void update() { _tween.step(); }
    void dispose() { _tween = platform::Timeline(); }

    const std::string& anime() const { return _anime; }
    bool isAlive() const { return _isAlive; }

  protected:
    void setAnime(const char* anime) { _anime.assign(anime); }
    void setAlpha(float alpha) { _alpha = alpha; }
    void killMe() { _isAlive = false; }

    std::string _anime;
    platform::Timeline _tween;
    bool _isAlive = false;
};

}  // namespace scenes::home::models::data
