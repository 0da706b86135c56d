#pragma once

#include <string>

#include "framework/Event.h"

namespace scenes::cage::events {

// A monster of the cage field speaks: CREATE shows `message` in a balloon over the monster `id`; REMOVE
// takes that monster's balloon away (it has no message).
class TweetEvent final : public framework::EventOf<TweetEvent> {
  public:
    static inline const framework::EventType CREATE = framework::eventType<TweetEvent>("create");
    static inline const framework::EventType REMOVE = framework::eventType<TweetEvent>("remove");

    TweetEvent(framework::EventType type, int id, std::string message = {})
        : EventOf(type), _id(id), _message(std::move(message)) {}

    int id() const { return _id; }
    const std::string& message() const { return _message; }

  private:
    int _id;
    std::string _message;
};

}  // namespace scenes::cage::events
