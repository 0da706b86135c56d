#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace framework {

// An interned event type text. Two types are equal when their texts are equal; comparing and hashing
// costs one pointer, so a dispatch never touches the text.
class EventType {
  public:
    EventType();
    explicit EventType(std::string_view text);

    const std::string& str() const { return *_text; }
    bool operator==(const EventType& other) const { return _text == other._text; }
    std::size_t hash() const { return std::hash<const void*>{}(_text); }

    // The dotted name of a class ("events::GoldEvent" becomes "events.GoldEvent"), worked out from the
    // compiler's own name of the type.
    static std::string dottedClassName(const std::type_info& type) { return dottedClassName(type.name()); }
    static std::string dottedClassName(const char* mangledName);

  private:
    const std::string* _text;
};

// The type "<package>.<Class>.<word>" of an event class, made once per class and word.
template <class EventClass>
EventType eventType(std::string_view word) {
    return EventType(EventType::dottedClassName(typeid(EventClass)) + "." + std::string(word));
}

}  // namespace framework

template <>
struct std::hash<framework::EventType> {
    std::size_t operator()(const framework::EventType& type) const { return type.hash(); }
};
