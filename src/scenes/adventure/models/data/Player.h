#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/time/Timeline.h"
#include "scenes/adventure/models/data/Movable.h"
#include "scenes/adventure/models/data/PlayerState.h"

namespace platform {
class RandomSource;
}

namespace scenes::adventure::models::data {

// The hero of an expedition and its fixed choreography, one timeline after another: it dashes in and
// stands, slashes in W passes, charges, leaps and lands, and ends with a spinning rolling attack; much
// later it walks off to the left. Every frame name is made once, so stepping never builds a string.
class Player final : public Movable {
  public:
    // Plays the sound of that key.
    std::function<void(const std::string&)> onAttack;
    // The rolling attack is over.
    std::function<void()> onCompleteAttack;

    // Starts the entry timeline; its first step is the run's first tick. `random` gives the landing's
    // shakes and must outlive the hero.
    Player(int id, std::string type, int waveNum, platform::RandomSource& random);

    // One tick of the current timeline; `frame` is the run's tick number.
    void update(int frame);
    void stopAnime();
    // Walks off through the left edge of the screen, then calls `callback` once.
    void continueWalk(std::function<void()> callback);
    void dispose() {}

    int id() const { return _id; }
    const std::string& anime() const { return *_anime; }
    bool isAlive() const { return _isAlive; }
    const PlayerState& state() const { return *_state; }
    int frame() const { return _frame; }

  private:
    enum Word {
        MOVE1,
        MOVE2,
        ATTACK11,
        ATTACK12,
        ATTACK13,
        ATTACK21,
        ATTACK22,
        ATTACK23,
        ATTACK3,
        WORD_COUNT
    };

    void startEntry();
    void startAttack();
    void startJump();
    void startRolling();
    void setAnime(Word word) { _anime = &_frames[word]; }
    void setPivot(float x, float y) { _pivot = {x, y}; }
    void toggle();
    void attack(const std::string& sound) const;

    int _id;
    std::string _type;
    int _waveNum;
    platform::RandomSource& _random;
    std::array<std::string, WORD_COUNT> _frames;
    const std::string* _anime;
    int _animeIndex = 0;
    const PlayerState* _state = &PlayerState::MOVE;
    platform::Timeline _tween;
    int _frame = 0;
    bool _isAlive = true;
};

}  // namespace scenes::adventure::models::data
