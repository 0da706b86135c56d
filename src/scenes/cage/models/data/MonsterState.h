#pragma once

#include <string>

namespace scenes::cage::models::data {

// What a monster of the cage field is doing. The five instances are the only ones; compare them by
// address.
class MonsterState {
  public:
    // Standing, counting down to its next walk.
    static const MonsterState WAIT;
    // Walking to its target.
    static const MonsterState WALK;
    // Hopping where it stands after a tap.
    static const MonsterState JUMP;
    // The silent pause after a walk.
    static const MonsterState TWEET;
    // Standing for good; nothing puts a monster in this state.
    static const MonsterState QUIET;

    const std::string& type() const { return _type; }

    MonsterState(const MonsterState&) = delete;
    MonsterState& operator=(const MonsterState&) = delete;

  private:
    explicit MonsterState(std::string type) : _type(std::move(type)) {}

    std::string _type;
};

}  // namespace scenes::cage::models::data
