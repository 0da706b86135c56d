#pragma once

#include <cstdint>
#include <string>

#include "framework/Event.h"

namespace events {

// Base of the events that record monsters of one kind: the monster code, how many, and `isReflect`
// (false: change the count only, without the visible follow-up). `setParam` lets a sender reuse one
// object for every capture.
template <class Derived>
class RegistrationEvent : public framework::EventOf<Derived> {
  public:
    RegistrationEvent(framework::EventType type, std::string id, std::int64_t num, bool isReflect)
        : framework::EventOf<Derived>(type), _id(std::move(id)), _num(num), _isReflect(isReflect) {}

    const std::string& id() const { return _id; }
    std::int64_t num() const { return _num; }
    bool isReflect() const { return _isReflect; }
    void setParam(const std::string& id, std::int64_t num) {
        _id.assign(id);
        _num = num;
    }

  protected:
    void setId(const std::string& id) { _id.assign(id); }

  private:
    std::string _id;
    std::int64_t _num;
    bool _isReflect;
};

}  // namespace events
