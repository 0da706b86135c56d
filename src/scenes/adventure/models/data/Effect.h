#pragma once

#include <string>

#include "platform/time/Timeline.h"
#include "scenes/adventure/models/data/Movable.h"

namespace scenes::adventure::models::data {

// A short animation of the atlas "adventure" on the expedition's field, moved by its own timeline from
// the tick it is made; it ends itself when its timeline is done.
class Effect : public Movable {
  public:
    // Takes the id, the position and the scale; each kind then sets its start values and timeline.
    virtual void initialize(int id, platform::Point position, platform::Point scale);
    void update() { _tween.step(); }
    void dispose() { _tween.kill(); }

    int id() const { return _id; }
    const std::string& anime() const { return *_anime; }
    bool isAlive() const { return _isAlive; }

  protected:
    void setAnime(const std::string& frame) { _anime = &frame; }
    void setAlpha(float value) { _alpha = value; }
    void killMe() { _isAlive = false; }

    platform::Timeline _tween;

  private:
    int _id = 0;
    const std::string* _anime = nullptr;
    bool _isAlive = false;
};

}  // namespace scenes::adventure::models::data
