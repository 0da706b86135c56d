#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/EventBus.h"

namespace framework {

class Context;
class Command;

// Event type -> command class. Each row listens on the bus; an event of a mapped type makes a new
// command of the row's class, gives it the event and the context, and runs it. Rows may be mapped and
// unmapped at any time, also during the dispatch of the very event that triggers them.
class CommandMap {
  public:
    explicit CommandMap(Context& context) : _context(context) {}
    ~CommandMap();
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    // EventClass is the class the command reads its event as; an event of another class sent with a
    // mapped type is logged and ignored.
    template <class CommandClass, class EventClass = Event>
    void mapEvent(EventType type, bool oneShot = false) {
        mapRow(type, typeid(CommandClass), oneShot, [](const Event& event) -> std::shared_ptr<Command> {
            if constexpr (!std::is_same_v<EventClass, Event>) {
                if (!dynamic_cast<const EventClass*>(&event)) return nullptr;
            }
            return std::make_shared<CommandClass>();
        });
    }

    template <class CommandClass>
    void unmapEvent(EventType type) {
        unmapRow(type, typeid(CommandClass));
    }

    template <class CommandClass>
    bool hasEventCommand(EventType type) const {
        return findRow(type, typeid(CommandClass)) != nullptr;
    }

    void unmapEvents();

  private:
    using Factory = std::shared_ptr<Command> (*)(const Event&);
    struct Row {
        EventType type;
        std::type_index command;
        EventBus::ListenerId listener;
    };

    void mapRow(EventType type, std::type_index command, bool oneShot, Factory factory);
    void unmapRow(EventType type, std::type_index command);
    const Row* findRow(EventType type, std::type_index command) const;
    void run(EventType type, std::type_index command, bool oneShot, Factory factory, const Event& event);

    Context& _context;
    std::vector<Row> _rows;
};

}  // namespace framework
