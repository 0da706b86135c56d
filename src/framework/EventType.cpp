/*
 * Interns event type texts in one process-wide table, so that equal texts share one address, and
 * turns compiler type names into dotted ones.
 */
#include "framework/EventType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_set>

namespace framework {

namespace {
// Node-based set: the address of an interned text never changes.
std::unordered_set<std::string>& internTable() {
    // Made on the first call, so event types that are static members elsewhere can be built during
    // static initialisation in any order.
    static std::unordered_set<std::string> table;
    return table;
}
}  // namespace

EventType::EventType() : EventType(std::string_view{}) {}

// For a text already in the table, emplace returns the existing element.
EventType::EventType(std::string_view text) : _text(&*internTable().emplace(text).first) {}

std::string EventType::dottedClassName(const char* mangledName) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), &std::free);
    // If demangling fails, the raw name is used.
    std::string name = status == 0 && demangled ? demangled.get() : mangledName;
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace framework
