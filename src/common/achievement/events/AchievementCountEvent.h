#pragma once

#include <cstdint>

#include "framework/Event.h"

namespace common::achievement::events {

// Counts a deed of the player for its achievement category. One object may be sent again and again
// with a new value.
class AchievementCountEvent final : public framework::EventOf<AchievementCountEvent> {
  public:
    static inline const framework::EventType CAPTURE = framework::eventType<AchievementCountEvent>("capture");
    static inline const framework::EventType ENEMYBOOK =
        framework::eventType<AchievementCountEvent>("enemybook");
    static inline const framework::EventType FEVER = framework::eventType<AchievementCountEvent>("fever");
    static inline const framework::EventType GOLD = framework::eventType<AchievementCountEvent>("gold");
    static inline const framework::EventType DAMAGE = framework::eventType<AchievementCountEvent>("damage");
    static inline const framework::EventType MAXDAMAGE =
        framework::eventType<AchievementCountEvent>("maxdamage");
    static inline const framework::EventType CRITICAL =
        framework::eventType<AchievementCountEvent>("critical");

    explicit AchievementCountEvent(framework::EventType type, std::int64_t value = 1, bool isReflect = true)
        : EventOf(type), _value(value), _isReflect(isReflect) {}

    std::int64_t value() const { return _value; }
    void setValue(std::int64_t value) { _value = value; }
    // False: change the counter only, without the unlock check.
    bool isReflect() const { return _isReflect; }
    void setIsReflect(bool isReflect) { _isReflect = isReflect; }

  private:
    std::int64_t _value;
    bool _isReflect;
};

}  // namespace common::achievement::events
