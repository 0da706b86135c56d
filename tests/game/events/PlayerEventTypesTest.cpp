/*
 * Pins the text of the event types that the player-facing event classes expose as constants. One
 * table pairs each constant with its full expected string, and one loop compares the two. Nothing
 * is dispatched and no listener is involved, so a failure here points at the definition of a
 * constant and not at the code that sends or receives it. A type without a row goes unchecked, so
 * a new constant needs its own entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/footer/events/FooterEvent.h"
#include "common/header/events/ConfigButtonEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "events/CoolAdventureEvent.h"
#include "events/CoolRewardedVideoEvent.h"
#include "events/ExpEvent.h"
#include "events/FeverItemEvent.h"
#include "events/GoldEvent.h"
#include "events/LoginBonusEvent.h"
#include "events/RefreshEvent.h"
#include "popup/book/events/BookEvent.h"
#include "popup/book/events/BookMenuEvent.h"
#include "popup/book/events/BookMonsterEvent.h"
#include "popup/book/events/BookRegisterEvent.h"
#include "popup/config/events/ConfigEvent.h"
#include "popup/gate/events/GateEvent.h"
#include "scenes/adventure/events/AdventureAreaEvent.h"
#include "scenes/cage/events/CageEvent.h"
#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/cage/events/FirstCaptureEvent.h"
#include "scenes/home/events/MessageEvent.h"
#include "scenes/story/events/StorySelectEvent.h"

// The rule joins the namespace path, the class name and the constant's name in lower case with
// dots: scenes::cage::events::FirstCaptureEvent::SUSPEND becomes
// "scenes.cage.events.FirstCaptureEvent.suspend". The three monster page types put another class
// name in that place. They stay distinct from the menu's own types only because ready, open and
// close differ from change and update, so a word added to either class must not already be used by
// the other.
TEST(PlayerEventTypes, FollowThePackageClassWordRule) {
    // The texts are spelled out in full and not assembled from parts, so a mistake in how a class
    // builds its string cannot also slip into the expected value. The table is local, hence built
    // when the test runs; at namespace scope it could be initialized before constants defined in
    // other translation units.
    const std::vector<std::pair<framework::EventType, std::string>> table = {
        {events::ExpEvent::ADD, "events.ExpEvent.add"},
        {events::GoldEvent::ADD, "events.GoldEvent.add"},
        {events::GoldEvent::CONSUME, "events.GoldEvent.consume"},
        {events::FeverItemEvent::ADD, "events.FeverItemEvent.add"},
        {events::FeverItemEvent::CONSUME, "events.FeverItemEvent.consume"},
        {events::CoolAdventureEvent::ADD, "events.CoolAdventureEvent.add"},
        {events::CoolRewardedVideoEvent::ADD, "events.CoolRewardedVideoEvent.add"},
        {events::LoginBonusEvent::CHECK, "events.LoginBonusEvent.check"},
        {events::LoginBonusEvent::CLOSE, "events.LoginBonusEvent.close"},
        {events::RefreshEvent::EXP, "events.RefreshEvent.exp"},
        {events::RefreshEvent::GOLD, "events.RefreshEvent.gold"},
        {events::RefreshEvent::MEAT, "events.RefreshEvent.meat"},
        {scenes::cage::events::CageMonsterEvent::REGISTER, "scenes.cage.events.CageMonsterEvent.register"},
        {scenes::cage::events::CageEvent::INIT, "scenes.cage.events.CageEvent.init"},
        {scenes::story::events::StorySelectEvent::SELECT, "scenes.story.events.StorySelectEvent.select"},
        {scenes::story::events::StorySelectEvent::UNLOCK, "scenes.story.events.StorySelectEvent.unlock"},
        {scenes::adventure::events::AdventureAreaEvent::SELECT,
         "scenes.adventure.events.AdventureAreaEvent.select"},
        {popup::gate::events::GateEvent::OPEN, "popup.gate.events.GateEvent.open"},
        {scenes::cage::events::FirstCaptureEvent::CHECK, "scenes.cage.events.FirstCaptureEvent.check"},
        {scenes::cage::events::FirstCaptureEvent::OPEN, "scenes.cage.events.FirstCaptureEvent.open"},
        {scenes::cage::events::FirstCaptureEvent::CLOSE, "scenes.cage.events.FirstCaptureEvent.close"},
        {scenes::cage::events::FirstCaptureEvent::SUSPEND, "scenes.cage.events.FirstCaptureEvent.suspend"},
        {popup::book::events::BookRegisterEvent::ENEMY, "popup.book.events.BookRegisterEvent.enemy"},
        {popup::book::events::BookEvent::OPEN, "popup.book.events.BookEvent.open"},
        {popup::book::events::BookEvent::CLOSE, "popup.book.events.BookEvent.close"},
        {popup::book::events::BookMenuEvent::CHANGE, "popup.book.events.BookMenuEvent.change"},
        {popup::book::events::BookMenuEvent::UPDATE, "popup.book.events.BookMenuEvent.update"},
        // The monster page's types deliberately share the menu event's prefix.
        {popup::book::events::BookMonsterEvent::READY, "popup.book.events.BookMenuEvent.ready"},
        {popup::book::events::BookMonsterEvent::OPEN, "popup.book.events.BookMenuEvent.open"},
        {popup::book::events::BookMonsterEvent::CLOSE, "popup.book.events.BookMenuEvent.close"},
        {popup::config::events::ConfigEvent::OPEN, "popup.config.events.ConfigEvent.open"},
        {popup::config::events::ConfigEvent::CLOSE, "popup.config.events.ConfigEvent.close"},
        {common::header::events::HeaderEvent::SHOW, "common.header.events.HeaderEvent.show"},
        {common::header::events::HeaderEvent::HIDE, "common.header.events.HeaderEvent.hide"},
        {common::header::events::ConfigButtonEvent::ENABLE, "common.header.events.ConfigButtonEvent.enable"},
        {common::header::events::ConfigButtonEvent::DISABLE,
         "common.header.events.ConfigButtonEvent.disable"},
        {common::footer::events::FooterEvent::SHOW, "common.footer.events.FooterEvent.show"},
        {common::footer::events::FooterEvent::HIDE, "common.footer.events.FooterEvent.hide"},
        {scenes::home::events::MessageEvent::SHOW, "scenes.home.events.MessageEvent.show"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row. The
    // expected text names the class and word, which is enough to find the row.
    for (const auto& [type, text] : table) EXPECT_EQ(type.str(), text);
}
