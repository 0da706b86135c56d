/*
 * Turns events into commands. Each mapped row owns one bus listener, which asks the row's factory
 * for a new command, attaches it, hands it the event and executes it. The row keeps the listener
 * id, since unmapping needs it to leave the bus.
 */
#include "framework/CommandMap.h"

#include <algorithm>

#include "framework/Command.h"
#include "framework/Context.h"
#include "platform/log/Log.h"

namespace framework {

CommandMap::~CommandMap() {
    // The listeners capture this map, so they must leave the bus before it is destroyed.
    unmapEvents();
}

void CommandMap::mapRow(EventType type, std::type_index command, bool oneShot, Factory factory) {
    // Mapping the same pair again changes nothing: the first row keeps its one-shot setting.
    if (findRow(type, command)) return;
    const auto listener =
        _context.bus().addListener(type, [this, type, command, oneShot, factory](const Event& event) {
            run(type, command, oneShot, factory, event);
        });
    _rows.push_back(Row{type, command, listener});
}

void CommandMap::run(EventType type, std::type_index command, bool oneShot, Factory factory,
                     const Event& event) {
    std::shared_ptr<Command> instance = factory(event);
    if (!instance) {
        platform::log(platform::LogLevel::Error,
                      "event " + type.str() + " is not of the class its command reads");
        return;
    }
    // Unmapped before it executes, so a command that dispatches the same type again does not start
    // itself twice. An event of the wrong class has returned above, leaving the row in place.
    if (oneShot) unmapRow(type, command);
    instance->attach(_context);
    instance->setEvent(event);
    instance->execute();
}

void CommandMap::unmapRow(EventType type, std::type_index command) {
    const auto found = std::find_if(_rows.begin(), _rows.end(), [&](const Row& row) {
        return row.type == type && row.command == command;
    });
    if (found == _rows.end()) return;
    _context.bus().removeListener(found->listener);
    _rows.erase(found);
}

const CommandMap::Row* CommandMap::findRow(EventType type, std::type_index command) const {
    const auto found = std::find_if(_rows.begin(), _rows.end(), [&](const Row& row) {
        return row.type == type && row.command == command;
    });
    return found == _rows.end() ? nullptr : &*found;
}

void CommandMap::unmapEvents() {
    for (const Row& row : _rows) _context.bus().removeListener(row.listener);
    _rows.clear();
}

}  // namespace framework
