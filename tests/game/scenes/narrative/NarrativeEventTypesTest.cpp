/*
 * Checks the full text of event types from the narrative scenes against strings written out by
 * hand. Each pair holds a type constant and its expected text, and one loop compares them all.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scenes/epilogue/events/EpilogueEvent.h"
#include "scenes/epilogue/events/EpilogueMessageEvent.h"
#include "scenes/interlude/events/InterludeEvent.h"
#include "scenes/interlude/events/InterludeMessageEvent.h"
#include "scenes/opening/events/OpeningEvent.h"
#include "scenes/prologue/events/PrologueEvent.h"
#include "scenes/prologue/events/PrologueMessageEvent.h"

namespace {

// The text is the package, the class and the event's own name joined by dots. Several classes here
// share a short name such as INIT or COMPLETE, so only the front part tells them apart; a class
// that named another's package would fail here.
TEST(NarrativeEventTypes, EachTypeNamesItsOwnPackageAndClass) {
    namespace s = scenes;
    // The expected strings are spelled out in full instead of being put together from parts, so a
    // mistake in how the types are built cannot slip into both sides.
    const std::vector<std::pair<framework::EventType, std::string>> types = {
        {s::prologue::events::PrologueEvent::INIT, "scenes.prologue.events.PrologueEvent.init"},
        {s::prologue::events::PrologueEvent::FINALIZE, "scenes.prologue.events.PrologueEvent.finalize"},
        {s::prologue::events::PrologueMessageEvent::START,
         "scenes.prologue.events.PrologueMessageEvent.start"},
        {s::prologue::events::PrologueMessageEvent::NEXT, "scenes.prologue.events.PrologueMessageEvent.next"},
        {s::prologue::events::PrologueMessageEvent::UPDATE,
         "scenes.prologue.events.PrologueMessageEvent.update"},
        {s::prologue::events::PrologueMessageEvent::COMPLETE,
         "scenes.prologue.events.PrologueMessageEvent.complete"},
        {s::interlude::events::InterludeEvent::INIT, "scenes.interlude.events.InterludeEvent.init"},
        {s::interlude::events::InterludeMessageEvent::NEXT,
         "scenes.interlude.events.InterludeMessageEvent.next"},
        {s::epilogue::events::EpilogueEvent::FINALIZE, "scenes.epilogue.events.EpilogueEvent.finalize"},
        {s::epilogue::events::EpilogueMessageEvent::COMPLETE,
         "scenes.epilogue.events.EpilogueMessageEvent.complete"},
        {s::opening::events::OpeningEvent::INIT, "scenes.opening.events.OpeningEvent.init"},
    };
    for (const auto& [type, text] : types) EXPECT_EQ(type.str(), text);
}

}  // namespace
