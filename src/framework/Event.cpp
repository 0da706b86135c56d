/*
 * Builds the debug text of an event from its dynamic class, so an events::GoldEvent shows as plain
 * GoldEvent.
 */
#include "framework/Event.h"

#include <typeinfo>

namespace framework {

std::string Event::toString() const {
    std::string name = EventType::dottedClassName(typeid(*this));
    const auto lastDot = name.rfind('.');
    if (lastDot != std::string::npos) name = name.substr(lastDot + 1);
    return "[" + name + " type=\"" + _type.str() + "\" bubbles=false cancelable=false eventPhase=2]";
}

}  // namespace framework
